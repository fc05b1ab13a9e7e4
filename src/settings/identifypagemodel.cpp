/*
 * Models the Identification page. It holds the library list, the sensitivity as a one-decimal
 * number with a spin, two thicknesses with spins, and absorber and matrix material lists loaded
 * from the program folder in the configured language. Fill loads the items into the controls.
 * Store writes back the numbers, and only those list values whose entry is chosen.
 */
#include "settings/identifypagemodel.h"

#include "settings/comboparammodel.h"
#include "settings/doubleparammodel.h"
#include "settings/intparammodel.h"
#include "settings/settingsitemtable.h"
#include "settings/spinparammodel.h"

#include "app/appconfig.h"

namespace kr3950 {

namespace {

constexpr int kFocusControl = 1012;
// SetValue formats with this, so Fill sets it before the range and the value.
constexpr const char *kSensitivityFormat = "%0.1f";
constexpr double kSensitivityMinimum = 1.0;
constexpr double kSensitivityMaximum = 10.0;
// The bounds times 10 give a spin range of 10 to 100, so each click moves the sensitivity by 0.1.
constexpr int kSensitivitySpinScale = 10;
constexpr int kThicknessMinimum = 0;
constexpr int kThicknessMaximum = 1000;

constexpr char16_t kLibrary[] = u"IdentificationParameters/Library";
constexpr char16_t kSensitivity[] = u"IdentificationParameters/Sensitivity";
constexpr char16_t kAbsorberThickness[] = u"IdentificationParameters/AbsorberThickness";
constexpr char16_t kAbsorberMaterial[] = u"IdentificationParameters/AbsorberMaterial";
constexpr char16_t kMatrixThickness[] = u"IdentificationParameters/MatrixThickness";
constexpr char16_t kMatrixMaterial[] = u"IdentificationParameters/MatrixMaterial";

} // namespace

IdentifyPageModel::IdentifyPageModel(SettingsPageContext context)
    : SettingsPageModel(context, kSettingsXmlBit) {
    library_ = &Add<ComboParamModel>(1012, kLibrary);
    sensitivity_ = &Add<DoubleParamModel>(1010, kSensitivity);
    sensitivitySpin_ = &Add<SpinParamModel>(1014);
    absorberThickness_ = &Add<IntParamModel>(1008, kAbsorberThickness);
    absorberThicknessSpin_ = &Add<SpinParamModel>(1015);
    // Each box keeps its list, its item path, and (after Fill) the materials loaded for it; Store
    // indexes those materials by the list entry.
    materialBoxes_[0] = {&Add<ComboParamModel>(1020, kAbsorberMaterial), kAbsorberMaterial, {}};
    matrixThickness_ = &Add<IntParamModel>(1009, kMatrixThickness);
    matrixThicknessSpin_ = &Add<SpinParamModel>(1016);
    materialBoxes_[1] = {&Add<ComboParamModel>(1021, kMatrixMaterial), kMatrixMaterial, {}};
    SetFocusId(kFocusControl);
}

// Built once; entry indices follow this order, user, test, ansi.
const QStringList &IdentifyPageModel::Libraries() {
    static const QStringList libraries{QStringLiteral("user"), QStringLiteral("test"),
                                       QStringLiteral("ansi")};
    return libraries;
}

void IdentifyPageModel::Fill() {
    library_->SetEntries(Libraries());
    library_->SetCurrent(library_->FindPrefix(Item(kLibrary)));
    sensitivity_->SetFormat(kSensitivityFormat);
    sensitivity_->SetRangeWithSpin(kSensitivityMinimum, kSensitivityMaximum, sensitivitySpin_,
                                   kSensitivitySpinScale);
    sensitivity_->SetValue(Item(kSensitivity));
    absorberThickness_->SetRangeWithSpin(kThicknessMinimum, kThicknessMaximum, absorberThicknessSpin_);
    absorberThickness_->SetValue(Item(kAbsorberThickness));
    matrixThickness_->SetRangeWithSpin(kThicknessMinimum, kThicknessMaximum, matrixThicknessSpin_);
    matrixThickness_->SetValue(Item(kMatrixThickness));
    // Each list gets its own reading of the file, with the words it stores.
    for (MaterialBox &box : materialBoxes_) {
        // Reloaded on every Fill, so the shown entries and box.materials always match one to one.
        box.materials = MaterialList::Load(config().programFolder, config().language);
        QStringList shown;
        int current = -1;
        for (const MaterialEntry &material : box.materials) {
            // An exact match on the stored word. The current < 0 test keeps the first match when
            // words repeat, and no match leaves -1.
            if (current < 0 && material.word == Item(box.path))
                current = int(shown.size());
            shown << material.display;
        }
        box.list->SetEntries(shown);
        box.list->SetCurrent(current);
    }
}

// A list without a chosen entry keeps its item: neither an empty library nor "none" in place of a
// material the list does not hold would be right.
void IdentifyPageModel::Store() {
    if (library_->current() >= 0)
        Item(kLibrary) = library_->currentText();
    // The number is formatted with the interface language's decimal point; a comma becomes a dot,
    // so "2,5" is stored as "2.5".
    QString sensitivity = sensitivity_->GetValue();
    Item(kSensitivity) = sensitivity.replace(QLatin1Char(','), QLatin1Char('.'));
    Item(kAbsorberThickness) = absorberThickness_->GetValue();
    Item(kMatrixThickness) = matrixThickness_->GetValue();
    for (const MaterialBox &box : materialBoxes_) {
        if (box.list->current() >= 0)
            Item(box.path) = box.materials[std::size_t(box.list->current())].word;
    }
}

} // namespace kr3950
