#pragma once

#include <QString>

#include <functional>

namespace kr3950 {

// What GetValue throws when a control's text is not an allowed value; the page's store step
// catches it and names the control.
struct InvalidParameterError {
    int controlId = 0;
};

// A control of a settings page without its widget: the state the page fills and reads back, so
// that the program's pages and kr3950ctl run the same rules. A widget showing the model listens
// to `viewChanged`; the page listens to `paramChanged` ("parameter changed": sender nullptr from
// the edit fields, the control itself from lists and check boxes).
class ParamControlModel {
public:
    enum class Kind { IntField, DoubleField, TextField, List, CheckBox, Spin, StaticText, Progress };

    ParamControlModel(int id, Kind kind) : id_(id), kind_(kind) {}
    virtual ~ParamControlModel() = default;
    ParamControlModel(const ParamControlModel &) = delete;
    ParamControlModel &operator=(const ParamControlModel &) = delete;

    int id() const { return id_; }
    Kind kind() const { return kind_; }

    bool visible() const { return visible_; }
    void SetVisible(bool visible);
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The control's state as one text: a field's text, a list's current entry (empty when none), a
    // box's 1 or 0, a spin's or a progress bar's position, a static text's text.
    virtual QString StateText() const = 0;

    std::function<void()> viewChanged;
    std::function<void(ParamControlModel *sender)> paramChanged;

protected:
    void NotifyView() const;
    void NotifyParamChanged(ParamControlModel *sender) const;

private:
    int id_;
    Kind kind_;
    bool visible_ = true;
    bool enabled_ = true;
};

} // namespace kr3950
