// One of the two planted definitions of PlantedLine: a mark drawn on a plot.
#include <QString>

#include <vector>

namespace kr3950 {

struct PlantedLine {
    QString name;
    double energy = 0.0;
    int x = 0;
};

std::size_t PlantedFirst(int count) {
    std::vector<PlantedLine> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({QString::number(i), 1.0 * i, i});
    return lines.size();
}

} // namespace kr3950
