/*
 * Calls both planted functions with argc and exits 0 only when their counts total twice argc.
 */
#include <cstddef>

namespace kr3950 {
std::size_t PlantedFirst(int count);
std::size_t PlantedSecond(int count);
} // namespace kr3950

int main(int argc, char **) {
    return int(kr3950::PlantedFirst(argc) + kr3950::PlantedSecond(argc)) == 2 * argc ? 0 : 1;
}
