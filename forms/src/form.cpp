/*
 * Builds a window from its stored FormLayout and runs its handlers. Form owns an Impl that holds
 * the layout by reference, a guarded pointer to the window, a map from control key to widget, and
 * the registered handlers. Show calls Load when no window exists. Load creates each control,
 * converts twips to pixels, connects the handlers for that key, and then sets the stacking and the
 * focus order. Closing the window runs Unload, which drops the window and the control map, so the
 * next Show builds the window again. Every handler runs through Run, which turns an escaping
 * exception into an error box.
 */
#include "integrali/forms/form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "fonts.h"
#include "text_box.h"

namespace integrali::forms {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The key is both the map key and the object name: the plain name, or name(index) for a member of
// a control array. For example, "Opzione" with index 2 gives "Opzione(2)".
std::string Key(std::string_view name, int index) {
    std::string key(name);
    if (index != kNoIndex) {
        key.push_back('(');
        key.append(std::to_string(index));
        key.push_back(')');
    }
    return key;
}

// The low byte is red: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
QColor ToColor(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// These kinds take the focus and a Tab place; Stack and Focus handle labels and images separately.
bool IsWindowed(Kind kind) {
    return kind == Kind::TextBox || kind == Kind::OptionButton || kind == Kind::CommandButton;
}

// The top-level window; tells its form when the user has closed it, so that
// the next Show builds it anew while this one deletes itself.
class FormWindow : public QWidget {
public:
    explicit FormWindow(std::function<void()> closed) : closed_(std::move(closed)) {
        // The widget deletes itself when closed, and the Form's QPointer then turns null.
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        QWidget::closeEvent(event);
        // Only an accepted close unloads the form. exchange clears closed_ before the call, so the
        // callback runs at most once.
        if (event->isAccepted() && closed_) std::exchange(closed_, nullptr)();
    }

private:
    std::function<void()> closed_;
};

// The option buttons directly on a window form one group. Qt lets only the
// focused button of such a group keep its place in the Tab chain; here every
// button keeps it, so Tab visits each option in the focus order. The whole
// stored rectangle answers the mouse, not only the indicator and caption.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void focusInEvent(QFocusEvent* event) override {
        QRadioButton::focusInEvent(event);
        for (auto* sibling : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            sibling->setFocusPolicy(Qt::StrongFocus);
        }
    }
};

// A self-sizing label takes the size of its caption on one line in its font.
void SizeToCaption(QLabel& label) {
    const QFontMetrics metrics(label.font());
    label.resize(metrics.horizontalAdvance(label.text()), metrics.height());
}

void SetColours(QWidget& widget, const ControlLayout& row) {
    QPalette palette = widget.palette();
    // Each colour is set for the window, button and text roles, so one setting covers labels,
    // buttons and text boxes alike.
    if (row.fore) {
        palette.setColor(QPalette::WindowText, ToColor(*row.fore));
        palette.setColor(QPalette::ButtonText, ToColor(*row.fore));
        palette.setColor(QPalette::Text, ToColor(*row.fore));
    }
    if (row.back) {
        palette.setColor(QPalette::Window, ToColor(*row.back));
        palette.setColor(QPalette::Button, ToColor(*row.back));
        palette.setColor(QPalette::Base, ToColor(*row.back));
        // Without auto-fill, a child widget does not paint its Window role, and the back colour
        // would not show.
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const ControlLayout& row) {
    auto* label = new QLabel(parent);
    // Plain text, so a caption is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(FromUtf8(row.caption));
    if (row.border == Border::FixedSingle) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

// An image shows its picture at natural size from its top-left corner; a
// picture that cannot be loaded shows as white over the stored rectangle.
QLabel* MakeImage(QWidget* parent, const ControlLayout& row) {
    auto* image = new QLabel(parent);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An image without a picture stays an empty label at its stored geometry.
    if (row.picture.empty()) return image;
    QPixmap picture(FromUtf8(row.picture));
    if (picture.isNull()) {
        // Pixels rounds to the nearest pixel: a width of 1000 twips gives (1000 + 7) / 15 = 67.
        picture = QPixmap(Pixels(row.width), Pixels(row.height));
        picture.fill(Qt::white);
    }
    image->setPixmap(picture);
    return image;
}

QWidget* MakeControl(QWidget* parent, const ControlLayout& row) {
    switch (row.kind) {
    case Kind::Label: return MakeLabel(parent, row);
    case Kind::Image: return MakeImage(parent, row);
    case Kind::TextBox: {
        auto* text_box = new TextBox(parent);
        text_box->setText(FromUtf8(row.caption));
        return text_box;
    }
    case Kind::OptionButton: return new OptionButton(FromUtf8(row.caption), parent);
    case Kind::CommandButton: {
        auto* button = new QPushButton(FromUtf8(row.caption), parent);
        button->setAutoDefault(true);  // Enter, like the space bar, presses the focused button
        return button;
    }
    }
    return nullptr;
}

}  // namespace

RuntimeError::RuntimeError(int number, const std::string& text)
    : std::runtime_error(text), number_(number) {}

struct Form::Impl {
    Form& form;
    const FormLayout& layout;
    QPointer<QWidget> window;
    // std::less<> lets Find look up a string_view without building a std::string.
    std::map<std::string, QWidget*, std::less<>> controls;
    // The handler maps use the same keys as controls, so Connect finds a control's handler by its
    // key.
    std::map<std::string, std::function<void()>, std::less<>> click;
    std::map<std::string, std::function<void()>, std::less<>> change;
    std::map<std::string, std::function<void(KeyAscii&)>, std::less<>> key_press;

    // Every handler runs through here: an error that leaves it goes to the
    // error box, and the program goes on with its windows as they are.
    template <typename Handler, typename... Args>
    void Run(const Handler& handler, Args&... args) {
        try {
            handler(args...);
        } catch (const std::exception& error) {
            // DescribeError is virtual, so a derived form can give its own errors their numbers
            // and texts.
            ShowErrorBox(form.DescribeError(error));
        } catch (...) {
            // An exception not derived from std::exception has no text, so it gets kErrorInternal
            // and a fixed text.
            ShowErrorBox({kErrorInternal, "Errore interno"});
        }
    }

    void Unload() {
        // Runs from the close callback while the window deletes itself. Only the pointers are
        // dropped; controls holds raw pointers into that window.
        window = nullptr;
        controls.clear();
    }

    QWidget* Find(std::string_view key) const {
        const auto found = controls.find(key);
        return found == controls.end() ? nullptr : found->second;
    }

    template <typename Widget>
    Widget* Require(std::string_view name) const {
        // qobject_cast gives null both for a missing key and for a control of another type, so
        // both raise kErrorNoSuchControl.
        auto* widget = qobject_cast<Widget*>(Find(name));
        if (widget == nullptr) {
            throw RuntimeError(kErrorNoSuchControl, "Oggetto richiesto: " + std::string(name));
        }
        return widget;
    }

    void Load();
    void Connect(const std::string& key, QWidget* widget);
    void Stack() const;
    void Focus() const;
};

void Form::Impl::Load() {
    auto* w = new FormWindow([this] { Unload(); });
    window = w;
    w->setObjectName(FromUtf8(layout.name));
    w->setWindowTitle(FromUtf8(layout.caption));
    w->setFont(MapFont(layout.font.value_or(kDefaultFont)));
    if (layout.back) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, ToColor(*layout.back));
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
    for (const ControlLayout& row : layout.controls) {
        QWidget* widget = MakeControl(w, row);
        const std::string key = Key(row.name, row.index);
        // The object name is set to the map key, so a name and a key always match.
        widget->setObjectName(QString::fromStdString(key));
        if (row.font) widget->setFont(MapFont(*row.font));
        SetColours(*widget, row);
        widget->setGeometry(Pixels(row.left), Pixels(row.top), Pixels(row.width), Pixels(row.height));
        if (row.kind == Kind::Image) {
            // The static_cast holds because MakeImage returns a QLabel for Kind::Image.
            // deviceIndependentSize divides by the pixmap's pixel ratio, so the stored rectangle
            // gives way to the picture's logical size.
            if (auto* image = static_cast<QLabel*>(widget); !image->pixmap().isNull()) {
                widget->resize(image->pixmap().deviceIndependentSize().toSize());
            }
        }
        // This runs after setGeometry, so a self-sizing label ignores its stored width and height.
        if (row.kind == Kind::Label && row.auto_size) SizeToCaption(*static_cast<QLabel*>(widget));
        // With a duplicate key, emplace keeps the first widget; the later one stays in the window
        // but cannot be found by name.
        controls.emplace(key, widget);
        Connect(key, widget);
    }
    Stack();
    Focus();
    w->resize(Pixels(layout.client_width), Pixels(layout.client_height));
}

void Form::Impl::Connect(const std::string& key, QWidget* widget) {
    // QAbstractButton covers both option and command buttons. The lambda refers to the map's
    // stored handler, and a later OnClick for an existing key assigns into that same node, so the
    // live connection runs the new handler. A key first registered after a build is connected only
    // at the next build.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (const auto h = click.find(key); h != click.end()) {
            // The button is the context object, so the connection ends when the button is deleted.
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [this, &handler = h->second] { Run(handler); });
        }
    }
    if (auto* text_box = dynamic_cast<TextBox*>(widget)) {
        if (const auto h = change.find(key); h != change.end()) {
            // textChanged also fires when the text is set by code, not only when the user types.
            QObject::connect(text_box, &QLineEdit::textChanged, text_box,
                             [this, &handler = h->second] { Run(handler); });
        }
        if (const auto h = key_press.find(key); h != key_press.end()) {
            // The code is passed by reference, so a handler that changes it or sets it to 0
            // affects what TextBox types.
            text_box->SetKeyPress([this, &handler = h->second](KeyAscii& code) { Run(handler, code); });
        }
    }
}

// Qt stacks siblings in the order they were raised, the last on top.
void Form::Impl::Stack() const {
    std::vector<QWidget*> labels_and_images;  // top first
    if (layout.stacking.empty()) {
        for (const ControlLayout& row : layout.controls) {
            // When no stacking order is given, the controls' own order is taken, first row on top.
            if (!IsWindowed(row.kind)) labels_and_images.push_back(Find(Key(row.name, row.index)));
        }
    } else {
        for (const ControlRef& ref : layout.stacking) {
            labels_and_images.push_back(Find(Key(ref.name, ref.index)));
        }
    }
    // Raising from the bottom entry upward leaves the first entry on top. A stacking entry that
    // names no control is skipped.
    for (auto it = labels_and_images.rbegin(); it != labels_and_images.rend(); ++it) {
        if (*it != nullptr) (*it)->raise();
    }
    // Windowed controls are raised last, so they always sit above every label and image.
    for (const ControlLayout& row : layout.controls) {
        if (IsWindowed(row.kind)) Find(Key(row.name, row.index))->raise();
    }
}

// The focus order follows the focus indices; the window opens with the focus
// on the first control that can take it.
void Form::Impl::Focus() const {
    std::vector<std::pair<int, QWidget*>> order;  // focus index, control
    for (const ControlLayout& row : layout.controls) {
        QWidget* widget = Find(Key(row.name, row.index));
        if (IsWindowed(row.kind)) {
            order.emplace_back(row.focus_index, widget);
        } else {
            // Labels and images never take the focus, whatever their focus index.
            widget->setFocusPolicy(Qt::NoFocus);
        }
    }
    // std::sort is not stable, so controls with equal focus indices may end up in either order.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Chains each control to the next: focus indices 2, 0 and 1 give the Tab order 0, 1, 2.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].second, order[i].second);
    if (!order.empty()) order.front().second->setFocus();
}

// The layout is held by reference, so it must outlive the Form.
Form::Form(const FormLayout& layout) : d_(new Impl{*this, layout, {}, {}, {}, {}, {}}) {}

Form::~Form() {
    // Deletes a loaded window. After the window has deleted itself, the QPointer is null and
    // delete does nothing.
    delete d_->window.data();
}

void Form::Show() {
    if (d_->window == nullptr) {
        d_->Load();
        d_->window->showMaximized();
        return;
    }
    QWidget* w = d_->window;
    // Clears only the minimized flag, so a maximized window returns maximized.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

QWidget* Form::window() const {
    return d_->window;
}

QWidget* Form::control(std::string_view name, int index) const {
    // Gives nullptr while the window is unloaded, because Unload cleared the map.
    return d_->Find(Key(name, index));
}

void Form::OnClick(std::string_view control, std::function<void()> handler) {
    // A second registration for the same control replaces the first.
    d_->click.insert_or_assign(std::string(control), std::move(handler));
}

void Form::OnChange(std::string_view control, std::function<void()> handler) {
    d_->change.insert_or_assign(std::string(control), std::move(handler));
}

void Form::OnKeyPress(std::string_view control, std::function<void(KeyAscii&)> handler) {
    d_->key_press.insert_or_assign(std::string(control), std::move(handler));
}

std::string Form::Text(std::string_view text_box) const {
    // TextBox derives from QLineEdit, so text boxes pass this cast.
    return d_->Require<QLineEdit>(text_box)->text().toStdString();
}

bool Form::Value(std::string_view option_button) const {
    return d_->Require<QRadioButton>(option_button)->isChecked();
}

void Form::SetCaption(std::string_view label, std::string_view caption) {
    // Setting a caption does not resize a self-sizing label again; SizeToCaption runs only in
    // Load.
    d_->Require<QLabel>(label)->setText(FromUtf8(caption));
}

ErrorReport Form::DescribeError(const std::exception& error) const {
    // The layer's own errors keep their number and text; bad_alloc becomes kErrorOutOfMemory; any
    // other exception becomes kErrorInternal with its what() text.
    if (const auto* own = dynamic_cast<const RuntimeError*>(&error)) {
        return {own->number(), own->what()};
    }
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return {kErrorOutOfMemory, "Memoria esaurita"};
    }
    return {kErrorInternal, error.what()};
}

}  // namespace integrali::forms
