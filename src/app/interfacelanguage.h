#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace kr3950 {

// The interface language chosen at start: 0 English, 1 Russian, 2 German, 3 French, 4 Japanese;
// any other value means English. It decides the decimal point of every number the program formats
// or converts, and the month and weekday names; it never depends on the system's installed locales.
class InterfaceLanguage {
public:
    enum Language { English = 0, Russian = 1, German = 2, French = 3, Japanese = 4 };

    // Folds any out-of-range value to English.
    static int Normalized(int language);

    static void Select(int language);
    static int Current();

    static QChar DecimalPoint();
    static QChar DecimalPointOf(int language);
    // Month and weekday names of the interface language.
    static QLocale Locale();
    // Name of the C runtime locale the original program set ("English", "Russian", ...).
    static QString LocaleName(int language);
};

} // namespace kr3950
