/*
 * Keeps the chosen interface language in one process-wide atomic value and derives from it the
 * decimal point, a QLocale for month and weekday names, and a locale name. Select stores only
 * normalized values, so Current returns 0 to 4, and the per-language lookups normalize as well,
 * folding unknown values to English.
 */
#include "app/interfacelanguage.h"

#include <atomic>

namespace kr3950 {

namespace {
// Starts as English, so calls made before Select get English formats.
std::atomic<int> currentLanguage{InterfaceLanguage::English};
}

int InterfaceLanguage::Normalized(int language) {
    return (language >= Russian && language <= Japanese) ? language : English;
}

void InterfaceLanguage::Select(int language) {
    currentLanguage = Normalized(language);
}

int InterfaceLanguage::Current() {
    return currentLanguage;
}

// Comma for Russian, German and French; a point for English, Japanese and anything out of range,
// for example 7 → English → '.'.
QChar InterfaceLanguage::DecimalPointOf(int language) {
    switch (Normalized(language)) {
    case Russian:
    case German:
    case French:
        return QLatin1Char(',');
    default:
        return QLatin1Char('.');
    }
}

QChar InterfaceLanguage::DecimalPoint() {
    return DecimalPointOf(Current());
}

QLocale InterfaceLanguage::Locale() {
    switch (Current()) {
    case Russian:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case German:
        return QLocale(QLocale::German, QLocale::Germany);
    case French:
        return QLocale(QLocale::French, QLocale::France);
    case Japanese:
        return QLocale(QLocale::Japanese, QLocale::Japan);
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

QString InterfaceLanguage::LocaleName(int language) {
    switch (Normalized(language)) {
    case Russian:
        return QStringLiteral("Russian");
    case German:
        return QStringLiteral("German");
    case French:
        return QStringLiteral("French");
    case Japanese:
        return QStringLiteral("Japanese");
    default:
        return QStringLiteral("English");
    }
}

} // namespace kr3950
