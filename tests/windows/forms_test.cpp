// The forms layer on a window of its own: what the program's two windows do
// not show on their own.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <array>
#include <memory>
#include <vector>

#include "integrali/forms/error_box.h"
#include "integrali/forms/form.h"
#include "integrali/forms/translations.h"

namespace {

using namespace integrali::forms;

// Three controls: a text box, a button whose click handler asks for a control this window lacks,
// and an image whose picture path points at no resource, so loading it fails.
constexpr std::array<ControlLayout, 3> kControls{{
    {"Text1", kNoIndex, Kind::TextBox, "", 0, 0, 1500, 495, kWindowFont, kDefault, kDefault, false, 0,
     kNoPicture, kNoBorder},
    {"Command1", kNoIndex, Kind::CommandButton, "Prova", 0, 600, 1500, 495, kWindowFont, kDefault,
     kDefault, false, 1, kNoPicture, kNoBorder},
    {"Image1", kNoIndex, Kind::Image, "", 0, 1200, 300, 150, kWindowFont, kDefault, kDefault, false,
     kNoFocus, ":/no/such/picture.bmp", kNoBorder},
}};
// The window layout that each TestForm is built from; the controls above are its only controls.
constexpr FormLayout kLayout{"Prova", "Prova", kDefault, kWindowFont, 4680, 3195, kControls, {}};

class TestForm : public Form {
public:
    // Handlers are registered in the constructor, so they are in place before init() shows the
    // window.
    TestForm() : Form(kLayout) {
        // A handler may hand back another character in place of the typed one.
        OnKeyPress("Text1", [](KeyAscii& KeyAscii) {
            // Only 'a' is replaced; every other character passes through unchanged, so typing
            // "xay" yields "xby".
            if (KeyAscii == 'a') KeyAscii = 'b';
        });
        // Label9 is no control of this window.
        OnClick("Command1", [this] { SetCaption("Label9", "x"); });
    }
};

// Records the keys pressed that reach a widget.
class KeyRecorder : public QObject {
public:
    // Qt key codes in the order the filtered object received them.
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) keys << static_cast<QKeyEvent*>(event)->key();
        // Returning false lets each event go on to its target, so recording never changes what the
        // window or field does with the key.
        return false;
    }
};

}  // namespace

class FormsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestForm> form_;

private slots:
    // Runs before every test: the C locale and its translations are set again, so the Italian row
    // of the context-menu test cannot leak into later tests, and each test gets a fresh form.
    void init() {
        QLocale::setDefault(QLocale::c());
        LoadQtTranslations();
        form_ = std::make_unique<TestForm>();
        form_->Show();
        // Key and mouse clicks are only sent once the window is active, so they reach the focused
        // widget.
        QVERIFY(QTest::qWaitForWindowActive(form_->window()));
    }
    // Destroying the form between tests removes its window and handlers.
    void cleanup() { form_.reset(); }

    void aPictureThatCannotBeLoadedShowsWhiteAtTheStoredSize() {
        // The Image control is a QLabel; the failed picture is replaced by a white pixmap.
        auto* image = qobject_cast<QLabel*>(form_->control("Image1"));
        const QImage shown = image->pixmap().toImage();
        // The stored 300 by 150 becomes 20 by 10 pixels, a ratio of 15 in both directions, for the
        // pixmap and for the label alike.
        QCOMPARE(shown.size(), QSize(20, 10));
        QCOMPARE(image->size(), QSize(20, 10));
        // Two opposite corners and the centre are checked.
        for (const QPoint p : {QPoint(0, 0), QPoint(19, 9), QPoint(10, 5)}) {
            QCOMPARE(shown.pixelColor(p), QColor(Qt::white));
        }
    }

    void keyPressTypesTheCharacterTheHandlerHandsBack() {
        auto* text = qobject_cast<QLineEdit*>(form_->control("Text1"));
        // keyClicks sends x, a and y one at a time, and each one passes through the KeyPress
        // handler.
        QTest::keyClicks(text, "xay");
        QCOMPARE(text->text(), QStringLiteral("xby"));
    }

    // Alt and the Super key make menu and system keys: the field types nothing
    // and the window gets the key.
    void keysWithAltOrSuperGoOnToTheWindow_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reachesWindow");
        // Without a modifier the handler turns 'a' into 'b', the field keeps it and the window's
        // filter sees no Key_A.
        QTest::newRow("a, typed") << int(Qt::NoModifier) << "b" << false;
        QTest::newRow("Alt+a") << int(Qt::AltModifier) << "" << true;
        QTest::newRow("Super+a") << int(Qt::MetaModifier) << "" << true;
    }
    void keysWithAltOrSuperGoOnToTheWindow() {
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, reachesWindow);
        auto* field = qobject_cast<QLineEdit*>(form_->control("Text1"));
        // Installed on the top-level window only, so it records just the key events passed on to
        // the window, not those the field consumes.
        KeyRecorder window;
        form_->window()->installEventFilter(&window);
        // The data column holds a plain int, which is turned back into modifier flags here.
        QTest::keyClick(field, Qt::Key_A, Qt::KeyboardModifiers::fromInt(modifiers));
        QCOMPARE(field->text(), text);
        QCOMPARE(window.keys.contains(Qt::Key_A), reachesWindow);
    }

    // Qt's own texts follow the locale; without its translations they stay
    // English and nothing else changes.
    void contextMenuOfATextBoxInTheUsersLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << true
                                 << QStringList{"Ann&ulla", "&Rifai", "&Taglia", "&Copia", "&Incolla", "Elimina",
                                                "Seleziona tutto"};
        QTest::newRow("no translation (Esperanto)")
            << QLocale(QLocale::Esperanto) << false
            << QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
    }
    void contextMenuOfATextBoxInTheUsersLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(bool, loaded);
        QFETCH(QStringList, actions);
        // LoadQtTranslations reports whether Qt's translations for the current default locale were
        // found.
        QLocale::setDefault(locale);
        QCOMPARE(LoadQtTranslations(), loaded);
        auto* field = qobject_cast<QLineEdit*>(form_->control("Text1"));
        // The menu from createStandardContextMenu belongs to the caller; unique_ptr deletes it
        // when the test ends.
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        QStringList shown;
        for (const QAction* action : menu->actions()) {
            // The text ends in the shortcut after a tab.
            if (!action->isSeparator()) shown << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        // Order matters: the actions are compared in menu order, with separators left out.
        QCOMPARE(shown, actions);
    }

    void aFailedCallOnAControlIsARunTimeError() {
        std::vector<ErrorReport> reports;
        // SetErrorBox hands back the handler it replaces; the recorder collects reports in place
        // of the modal box.
        const auto previous = SetErrorBox([&](const ErrorReport& r) { reports.push_back(r); });
        QTest::mouseClick(qobject_cast<QPushButton*>(form_->control("Command1")), Qt::LeftButton);
        // Restored before any check, because a failing QCOMPARE returns early and would leave a
        // handler that holds a reference to this local vector.
        SetErrorBox(previous);
        QCOMPARE(reports.size(), std::size_t{1});
        QCOMPARE(reports.front().number, kErrorNoSuchControl);
        // The error does not close the window.
        QVERIFY(form_->window()->isVisible());
    }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
