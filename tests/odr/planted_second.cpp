// The other planted definition of PlantedLine: a line of a library, of another size and layout.
#include <QString>

#include <vector>

namespace kr3950 {

struct PlantedLine {
    QString energy;
    QString intensity;
    int sourceLine = 0;
};

std::size_t PlantedSecond(int count) {
    std::vector<PlantedLine> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({QString::number(i), QString::number(i), i});
    return lines.size();
}

} // namespace kr3950
