#pragma once

#include <QString>

namespace kr3950 {

// Numbers of the words the settings files hold. The instrument understands the English words
// only, so they never come from a language pack.
inline constexpr int kWordRussian = 185;
inline constexpr int kWordEnglish = 186;
inline constexpr int kWordDisable = 187;
inline constexpr int kWordEnable = 188;
inline constexpr int kWordRoentgen = 189;
inline constexpr int kWordSievert = 190;
inline constexpr int kWordNoMaterial = 216;
inline constexpr int kWordGerman = 220;
inline constexpr int kWordFrench = 221;
inline constexpr int kWordJapanese = 222;
inline constexpr int kWordAlkaline = 153;
inline constexpr int kWordNiMH = 154;

// The English word of one of the numbers above.
QString ValueWord(int id);

} // namespace kr3950
