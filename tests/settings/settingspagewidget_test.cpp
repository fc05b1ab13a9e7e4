// The generic settings page window over a page model with every kind of control, on the offscreen
// platform: what each widget shows, what it tells the model, and the keys between them.

#include "settings/checkparammodel.h"
#include "settings/comboparammodel.h"
#include "settings/doubleparammodel.h"
#include "settings/instrumentsettings.h"
#include "settings/intparammodel.h"
#include "settings/settingspage.h"
#include "settings/settingspagemodel.h"
#include "settings/spinparammodel.h"
#include "settings/textparammodel.h"

#include "app/appconfig.h"
#include "app/interfacelanguage.h"
#include "support/languagescope.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace kr3950;
using kr3950::test::LanguageScope;

namespace {

// The page holds one control of each kind, including two field/spin pairs, one of them hidden.
// Focus id 1012 makes the combo the first focus.
class AllKindsPage : public SettingsPageModel {
public:
    explicit AllKindsPage(SettingsPageContext context) : SettingsPageModel(context, kSettingsXmlBit) {
        decimal = &Add<DoubleParamModel>(1010);
        decimalSpin = &Add<SpinParamModel>(1014);
        text = &Add<TextParamModel>(1009);
        hidden = &Add<IntParamModel>(1011);
        hiddenSpin = &Add<SpinParamModel>(1015);
        list = &Add<ComboParamModel>(1012);
        box = &Add<CheckParamModel>(1004);
        SetFocusId(1012);
    }
    DoubleParamModel *decimal;
    SpinParamModel *decimalSpin;
    TextParamModel *text;
    IntParamModel *hidden;
    SpinParamModel *hiddenSpin;
    ComboParamModel *list;
    CheckParamModel *box;
    std::vector<ParamControlModel *> senders;

protected:
    // Fill sets the format before the value. The widget test shows that one up click on the spin
    // moves 5.0 to 5.1.
    void Fill() override {
        decimal->SetFormat("%0.1f");
        decimal->SetRangeWithSpin(1, 9.9, decimalSpin, 10);
        decimal->SetValue("5.0");
        text->SetValue("read only");
        text->SetEnabled(false);
        hidden->SetValue("3");
        hidden->SetVisible(false);
        hiddenSpin->SetVisible(false);
        list->SetEntries({"user", "test", "ansi"});
        list->SetCurrent(2);
        box->SetValue("Enable");
    }
    // Store only reads the decimal field, which is enough to make Apply validate it against
    // 1..9.9.
    void Store() override { decimal->GetValue(); }
    // Records every sender. The spin click arrives as nullptr, and filling calls this too.
    void OnParamChanged(ParamControlModel *sender) override { senders.push_back(sender); }
};

// Each row gives a control id, its spin id (0 for none), a label and a group title. Rows 1011 and
// 1012 share "Group:" and end up in one QGroupBox. The label of the hidden row is hidden as well.
const PageRow kRows[] = {
    {1010, 1014, "Sensitivity:", nullptr}, {1009, 0, "Text:", nullptr}, {1011, 1015, "Hidden:", "Group:"},
    {1012, 0, "List:", "Group:"},          {1004, 0, "Box", nullptr},
};

// Sends only a key press, delivered at once by sendEvent.
void sendKey(QWidget *widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

class SettingsPageWidgetTest : public testing::Test {
protected:
    // The model is filled before the window is built, so the widgets start from the model's
    // values. The window is shown so that focus can be checked.
    SettingsPageWidgetTest() {
        model.Init();
        page = std::make_unique<CSettingsPage>(model, 399, "Test", kRows);
        page->show();
    }
    template <typename Widget> Widget *find(const char *name) const {
        auto *widget = page->findChild<Widget *>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Declared first, so the German language is active while every later member is built. It also
    // makes the comma the decimal separator ("5,0").
    LanguageScope german{InterfaceLanguage::German};
    InstrumentSettings settings;
    AppConfig config;
    AllKindsPage model{{settings, config}};
    std::unique_ptr<CSettingsPage> page;
};

// Widgets are found by object names made from the kind and the control id. The group box has no
// name, so it is found by the empty string.
TEST_F(SettingsPageWidgetTest, WidgetsShowTheirModels) {
    EXPECT_EQ(page->objectName(), "page399");
    EXPECT_EQ(find<QLineEdit>("edit1010")->text(), "5,0");
    EXPECT_FALSE(find<QLineEdit>("edit1009")->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("edit1011")->isVisibleTo(page.get()));
    EXPECT_FALSE(find<QWidget>("spin1015")->isVisibleTo(page.get()));
    for (const QLabel *label : page->findChildren<QLabel *>())
        EXPECT_EQ(label->isVisibleTo(page.get()), label->text() != "Hidden:") << label->text().toStdString();
    EXPECT_EQ(find<QGroupBox>("")->title(), "Group:");
    EXPECT_TRUE(find<QGroupBox>("")->isAncestorOf(find<QComboBox>("combo1012")));
    EXPECT_EQ(find<QComboBox>("combo1012")->currentText(), "ansi");
    EXPECT_TRUE(find<QCheckBox>("check1004")->isChecked());
    EXPECT_EQ(find<QCheckBox>("check1004")->text(), "Box");
    EXPECT_EQ(page->focusWidget(), find<QComboBox>("combo1012"));
    EXPECT_FALSE(model.modified());
}

TEST_F(SettingsPageWidgetTest, UserActionsReachTheModel) {
    model.senders.clear(); // filling told the page too
    auto *spin = find<QWidget>("spin1014");
    spin->findChild<QToolButton *>("up")->click();
    EXPECT_EQ(find<QLineEdit>("edit1010")->text(), "5,1");
    find<QComboBox>("combo1012")->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which is emitted only on user interaction, so the
    // test emits it by hand to reach the model.
    Q_EMIT find<QComboBox>("combo1012")->activated(0);
    EXPECT_EQ(model.list->current(), 0);
    find<QCheckBox>("check1004")->click();
    EXPECT_FALSE(model.box->checked());
    EXPECT_EQ(model.senders, (std::vector<ParamControlModel *>{nullptr, model.list, model.box}));

    auto *field = find<QLineEdit>("edit1010");
    field->setText("9,95"); // not typed: the model does not see it
    EXPECT_EQ(model.decimal->text(), "5,1");
    field->selectAll();
    // Unlike setText, insert passes the text to the model.
    field->insert("9,95");
    EXPECT_EQ(model.decimal->text(), "9,95");
    EXPECT_FALSE(model.Apply().ok);
    // 9.95 is above 9.9, so the field turns the invalid colour. Widening the range to 10 clears
    // the colour without another Apply.
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(255, 180, 180));
    model.decimal->SetRange(1, 10);
    EXPECT_NE(field->palette().color(QPalette::Base), QColor(255, 180, 180));
}

// Return moves from the decimal field past the disabled text field and the hidden field to the
// combo. Down on the combo moves focus without changing its entry, and both Down and Up wrap at
// the ends.
TEST_F(SettingsPageWidgetTest, EnterAndArrowsSkipHiddenAndDisabledControls) {
    auto *decimal = find<QLineEdit>("edit1010");
    auto *list = find<QComboBox>("combo1012");
    auto *box = find<QCheckBox>("check1004");
    decimal->setFocus();
    sendKey(decimal, Qt::Key_Return);
    EXPECT_EQ(page->focusWidget(), list);
    sendKey(list, Qt::Key_Down);
    EXPECT_EQ(page->focusWidget(), box);
    EXPECT_EQ(list->currentIndex(), 2);
    sendKey(box, Qt::Key_Down);
    EXPECT_EQ(page->focusWidget(), decimal) << "wraps";
    sendKey(decimal, Qt::Key_Up);
    EXPECT_EQ(page->focusWidget(), box);
}

} // namespace
