#pragma once

#include <QString>

namespace kr3950 {

// How the Measurement page shows the dose-rate thresholds. SETTINGS.XML holds them in µSv/h; the
// page shows them in mSv/h or, with roentgens, in mR/h (1 µSv/h is 0.1 mR/h).
class ThresholdUnits {
public:
    ThresholdUnits(bool sievertUnits, int detectorFlags);

    // "mSv/h" or "mR/h" in the interface language.
    QString unitWord() const;
    // Shown value = stored value × factor / 1000.
    double factor() const { return sievert_ ? 1.0 : 100.0; }
    // The fields' display format.
    const char *format() const { return sievert_ ? "%0.5f" : "%0.3f"; }
    // The largest value a field takes, in the shown unit: a GM counter measures up to 10 Sv/h, the
    // scintillator alone up to 0.1 mSv/h.
    double top() const;

    // The text a field is set to for a stored value (any decimal separator).
    QString ShownText(const QString &stored) const;
    // The stored value of a field's value, in µSv/h with two decimals and a full stop.
    QString StoredText(const QString &shown) const;

private:
    bool sievert_;
    bool gmCounter_;
};

} // namespace kr3950
