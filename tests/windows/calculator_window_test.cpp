// The calculator window through its real widgets: its opening state and
// layout, the key filter, the clearing of the result label, the calculation
// and the error path.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "integrali/calculator_window.h"
#include "integrali/forms/error_box.h"
#include "integrali/resources.h"

namespace {

// Drives the calculator form through real mouse and key events and checks its layout, focus order,
// key filtering, result label and error handling. Before each test, init creates and shows a fresh
// Form2 with the C locale and with the error box replaced by a recorder. After each test, cleanup
// destroys the form and fails the test if any error was recorded. Controls are found by name
// through Form2::control and cast to their widget types; choose, type and evaluate then act on
// them as a user would. The six and seven blank strings are the result label's captions after an
// input change and after an error.
const QString kSixBlanks(6, QLatin1Char(' '));
const QString kSevenBlanks(7, QLatin1Char(' '));
// What each key filter case types first, into the field under test.
const QString kBeforeTheKey = QStringLiteral("12");

}  // namespace

// Qt Test fixture: each private slot is a test, init and cleanup run around each one, and a slot
// ending in _data feeds rows to the slot of the same name.
class CalculatorWindowTest : public QObject {
    Q_OBJECT

private:
    // Recreated by init for every test and destroyed by cleanup, so no widget state carries over
    // between tests.
    std::unique_ptr<integrali::Form2> form_;
    // Errors no test asked for; the modal box would wait for a user.
    std::vector<integrali::forms::ErrorReport> unexpectedErrors_;

    QWidget* window() const { return form_->window(); }
    QLineEdit* field(const char* name) const {
        return qobject_cast<QLineEdit*>(form_->control(name));
    }
    // Rows 1 to 8 map to the controls Option1 to Option8.
    QRadioButton* option(int row) const {
        return qobject_cast<QRadioButton*>(form_->control("Option" + std::to_string(row)));
    }
    // Label5 is the result label that most tests read.
    QLabel* result() const { return qobject_cast<QLabel*>(form_->control("Label5")); }
    QPushButton* calcolo() const { return qobject_cast<QPushButton*>(form_->control("Command1")); }

    void choose(int row) {
        // Clicks 6 pixels in from the left at mid height, instead of at the centre where a plain
        // click would land.
        QTest::mouseClick(option(row), Qt::LeftButton, {}, QPoint(6, option(row)->height() / 2));
    }
    void type(const char* name, const QString& keys) {
        // Focus is set first so that the keys reach the field the way a user's typing would.
        field(name)->setFocus();
        QTest::keyClicks(field(name), keys);
    }
    void pressCalcolo() { QTest::mouseClick(calcolo(), Qt::LeftButton); }
    // Fills the fields by typing, then presses "Calcolo".
    void evaluate(int row, const QString& z1, const QString& z2, const QString& n = {}) {
        choose(row);
        // The fields are typed into, not set, so text is appended to what they hold and passes
        // through the key filter. An empty n types nothing.
        type("Text1", z1);
        type("Text2", z2);
        type("Text3", n);
        pressCalcolo();
    }
    // Lists the checked rows in ascending order, or nothing when no option is checked.
    std::vector<int> selectedOptions() const {
        std::vector<int> selected;
        for (int row = 1; row <= 8; ++row) {
            if (option(row)->isChecked()) selected.push_back(row);
        }
        return selected;
    }

private slots:
    // Registers the program's resources once, before any test runs.
    void initTestCase() { integrali::risorse::inizializza(); }

    void init() {
        // The C locale makes results use a point and a hyphen, unless a test sets another locale.
        QLocale::setDefault(QLocale::c());
        unexpectedErrors_.clear();
        // Replaces the modal error box with a recorder, so that a stray error is reported by
        // cleanup instead of waiting for a user.
        integrali::forms::SetErrorBox(
            [this](const integrali::forms::ErrorReport& r) { unexpectedErrors_.push_back(r); });
        form_ = std::make_unique<integrali::Form2>();
        form_->Show();
        // Key and focus tests need the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    void cleanup() {
        // The form is destroyed before the recorder is removed, so errors raised during
        // destruction are still recorded.
        form_.reset();
        integrali::forms::SetErrorBox({});
        // On failure, reports the text of the first recorded error.
        QVERIFY2(unexpectedErrors_.empty(), unexpectedErrors_.empty() ? "" : unexpectedErrors_.front().text.c_str());
    }

    void opensAsDesigned() {
        QCOMPARE(window()->windowTitle(), QStringLiteral("combo1."));
        QVERIFY(window()->windowState().testFlag(Qt::WindowMaximized));
        // No option is checked when the window opens.
        QCOMPARE(selectedOptions(), std::vector<int>{});
        QCOMPARE(field("Text1")->text(), QString());
        QCOMPARE(field("Text2")->text(), QString());
        QCOMPARE(field("Text3")->text(), QString());
        // Text4 opens with a preset text, unlike the other three fields.
        QCOMPARE(field("Text4")->text(), QStringLiteral("  n"));
        QCOMPARE(result()->text(), QString());
        // Focus starts on Calcolo, which the tab order test relies on.
        QCOMPARE(QApplication::focusWidget(), calcolo());
    }

    // 4680 by 3195 twips, at 15 twips per pixel, are 312 by 213 pixels.
    void restoredClientAreaIs4680By3195Twips() {
        window()->showNormal();
        // Polled, since the restored size may only arrive after showNormal returns.
        QTRY_COMPARE(window()->size(), QSize(312, 213));
    }

    void tabLeadsFromCalcoloThroughTheFieldsToTheOptionsFromEight() {
        // Thirteen Tab presses, starting from Calcolo, visit every field and option and return to
        // Calcolo.
        const QStringList expected{"Text1",   "Text2",   "Text3",   "Text4",   "Option8",
                                   "Option7", "Option6", "Option5", "Option4", "Option3",
                                   "Option2", "Option1", "Command1"};
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Each press goes to the widget that has focus now, so every step follows on from the
            // one before.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void optionsFormOneGroup() {
        // The rows are clicked out of order, so each click must clear a check that is not on a
        // neighbouring row, showing that all eight share one group.
        for (int row : {3, 5, 1, 8, 2, 7, 4, 6}) {
            choose(row);
            QCOMPARE(selectedOptions(), std::vector<int>{row});
        }
    }

    // The whole stored rectangle answers the mouse, beside the caption too.
    void optionSelectedByAClickNearItsRightEdge_data() {
        QTest::addColumn<int>("row");
        for (int row = 1; row <= 8; ++row) QTest::addRow("Option%d", row) << row;
    }
    void optionSelectedByAClickNearItsRightEdge() {
        QFETCH(int, row);
        // A result is shown first, from row 4, or from row 1 when row 4 is the one clicked, so
        // that the click always changes the selection.
        evaluate(row == 4 ? 1 : 4, "", "1");
        QVERIFY(!result()->text().trimmed().isEmpty());
        QRadioButton* button = option(row);
        // Clicks 2 pixels inside the right edge, away from the caption.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 2, button->height() / 2));
        QCOMPARE(selectedOptions(), std::vector<int>{row});
        QCOMPARE(result()->text(), QString());
    }

    void controlRectangles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        // Exact pixel rectangles, including those of labels and images that must not resize to
        // their content.
        QTest::newRow("Command1") << "Command1" << QRect(864, 592, 137, 33);
        QTest::newRow("Text1") << "Text1" << QRect(576, 664, 57, 33);
        QTest::newRow("Text4") << "Text4" << QRect(104, 648, 41, 32);
        QTest::newRow("Option1") << "Option1" << QRect(8, 88, 49, 24);
        QTest::newRow("Option8") << "Option8" << QRect(8, 552, 49, 24);
        QTest::newRow("Label9 keeps its rectangle") << "Label9" << QRect(0, 48, 81, 25);
        QTest::newRow("Label8 keeps its rectangle") << "Label8" << QRect(808, 336, 65, 25);
        QTest::newRow("Label5 keeps its rectangle") << "Label5" << QRect(856, 664, 145, 28);
        QTest::newRow("Image3, the table picture") << "Image3" << QRect(64, 40, 889, 563);
        QTest::newRow("Image2, the integral sign") << "Image2" << QRect(712, 600, 131, 139);
        QTest::newRow("Image1, no picture") << "Image1" << QRect(160, 120, 1, 17);
    }
    void controlRectangles() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QCOMPARE(form_->control(name.toStdString())->geometry(), pixels);
    }

    void selfSizingLabelsTakeTheirCaptionsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("topLeft");
        // Index -1 names a single control; 0 to 2 name the members of the Label7 array.
        QTest::newRow("Label1") << "Label1" << -1 << QPoint(8, 16);
        QTest::newRow("Label2") << "Label2" << -1 << QPoint(856, 632);
        QTest::newRow("Label3") << "Label3" << -1 << QPoint(272, 632);
        QTest::newRow("Label4") << "Label4" << -1 << QPoint(272, 672);
        QTest::newRow("Label6") << "Label6" << -1 << QPoint(736, 144);
        QTest::newRow("Label7(0)") << "Label7" << 0 << QPoint(784, 200);
        QTest::newRow("Label7(1)") << "Label7" << 1 << QPoint(832, 536);
        QTest::newRow("Label7(2)") << "Label7" << 2 << QPoint(728, 400);
    }
    void selfSizingLabelsTakeTheirCaptionsSize() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QPoint, topLeft);
        auto* label = qobject_cast<QLabel*>(form_->control(name.toStdString(), index));
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->pos(), topLeft);
        // The width is the caption's advance in the label's own font, and the height is one line
        // of that font.
        QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
    }

    void labelsAndImagesStackAsDesigned_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("onTop");
        // Each point lies where two controls overlap, and childAt names the one on top.
        QTest::newRow("Calcolo over the table picture") << QPoint(900, 598) << "Command1";
        QTest::newRow("selezione over the table picture") << QPoint(70, 55) << "Label9";
        QTest::newRow("a domain hint over the table picture") << QPoint(740, 150) << "Label6";
        QTest::newRow("the table picture over the integral sign") << QPoint(720, 601) << "Image3";
        QTest::newRow("the table picture over Image1") << QPoint(160, 125) << "Image3";
    }
    void labelsAndImagesStackAsDesigned() {
        QFETCH(QPoint, point);
        QFETCH(QString, onTop);
        // The window is restored first so that the resize takes effect and brings every point
        // inside it.
        window()->showNormal();
        window()->resize(1100, 800);  // larger than the offscreen screen
        QCOMPARE(window()->childAt(point)->objectName(), onTop);
    }

    // Each field starts from "12" typed, with "2" selected from the right
    // (cursor at 1), and the result label emptied by an option click; the
    // clipboard holds "7".
    void keyFilter_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        // Modifiers are stored as an int here and converted back in keyFilter.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("selected");
        // typed is the text that the key event carries; text, cursor and selected describe the
        // field afterwards.
        struct Case {
            const char* what;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QString typed;
            QString text;
            int cursor;
            QString selected;
        };
        const Qt::KeyboardModifiers none;
        // A discarded key leaves "12" as it was, with the cursor at 1 and the "2" still selected.
        const QString& discarded = kBeforeTheKey;
        // An accepted character replaces the selected "2": digit 0 gives "10" with the cursor at
        // 2. Backspace and Delete only remove the selection, giving "1" with the cursor at 1.
        const std::vector<Case> cases{
            {"digit 0", Qt::Key_0, none, "0", "10", 2, ""},
            {"digit 9", Qt::Key_9, none, "9", "19", 2, ""},
            {"plus", Qt::Key_Plus, none, "+", "1+", 2, ""},
            {"minus", Qt::Key_Minus, none, "-", "1-", 2, ""},
            {"point", Qt::Key_Period, none, ".", "1.", 2, ""},
            {"backspace (8)", Qt::Key_Backspace, none, "\b", "1", 1, ""},
            {"letter a", Qt::Key_A, none, "a", discarded, 1, "2"},
            {"capital E", Qt::Key_E, Qt::ShiftModifier, "E", discarded, 1, "2"},
            {"comma", Qt::Key_Comma, none, ",", discarded, 1, "2"},
            {"blank", Qt::Key_Space, none, " ", discarded, 1, "2"},
            {"superscript two", Qt::Key_twosuperior, none, QString(QChar(0xB2)), discarded, 1, "2"},
            {"accented e", Qt::Key_Egrave, none, QString(QChar(0xE8)), discarded, 1, "2"},
            {"Enter (13)", Qt::Key_Return, none, "\r", discarded, 1, "2"},
            {"Escape (27)", Qt::Key_Escape, none, "\x1b", discarded, 1, "2"},
            {"Ctrl+C (3)", Qt::Key_C, Qt::ControlModifier, "\x03", discarded, 1, "2"},
            {"Ctrl+V (22)", Qt::Key_V, Qt::ControlModifier, "\x16", discarded, 1, "2"},
            {"Ctrl+X (24)", Qt::Key_X, Qt::ControlModifier, "\x18", discarded, 1, "2"},
            {"Ctrl+Z (26)", Qt::Key_Z, Qt::ControlModifier, "\x1a", discarded, 1, "2"},
            {"Ctrl+V without text", Qt::Key_V, Qt::ControlModifier, "", discarded, 1, "2"},
            // Alt and the Super key make menu and system keys, which type nothing
            // even where a digit would pass; Ctrl leaves the keypad's text to the filter.
            {"Alt+a", Qt::Key_A, Qt::AltModifier, "a", discarded, 1, "2"},
            {"Alt+e", Qt::Key_E, Qt::AltModifier, "e", discarded, 1, "2"},
            {"Alt+comma", Qt::Key_Comma, Qt::AltModifier, ",", discarded, 1, "2"},
            {"Alt+accented e", Qt::Key_Egrave, Qt::AltModifier, QString(QChar(0xE8)), discarded, 1, "2"},
            {"Alt+superscript two", Qt::Key_twosuperior, Qt::AltModifier, QString(QChar(0xB2)), discarded, 1,
             "2"},
            {"Alt+digit 5", Qt::Key_5, Qt::AltModifier, "5", discarded, 1, "2"},
            {"Super+a", Qt::Key_A, Qt::MetaModifier, "a", discarded, 1, "2"},
            {"Ctrl+keypad *", Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier, "*", discarded, 1,
             "2"},
            {"Ctrl+keypad /", Qt::Key_Slash, Qt::ControlModifier | Qt::KeypadModifier, "/", discarded, 1, "2"},
            {"Ctrl+keypad 5", Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, "5", "15", 2, ""},
            {"Delete, carrying 127", Qt::Key_Delete, none, "\x7f", "1", 1, ""},
            {"Left", Qt::Key_Left, none, "", "12", 0, ""},
            {"Home", Qt::Key_Home, none, "", "12", 0, ""},
            {"End", Qt::Key_End, none, "", "12", 2, ""},
        };
        // Every case runs once in each of the four fields.
        for (const char* field : {"Text1", "Text2", "Text3", "Text4"}) {
            for (const Case& c : cases) {
                QTest::addRow("%s: %s", field, c.what)
                    << field << int(c.key) << static_cast<int>(c.modifiers.toInt()) << c.typed << c.text << c.cursor
                    << c.selected;
            }
        }
    }
    void keyFilter() {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, selected);
        QLineEdit* box = this->field(field.toLatin1().constData());
        // Cleared so that the typed "12" is the whole text, also in Text4, which opens with a
        // preset.
        box->clear();
        type(field.toLatin1().constData(), kBeforeTheKey);
        // With "7" on the clipboard, a paste that got through would show in the text, and a copy
        // or cut would replace the clipboard.
        QApplication::clipboard()->setText("7");
        // Typing "12" into Text1 or Text2 put six blanks in the result label. The option click
        // empties it again, so the final check sees only what the key did.
        choose(1);
        box->setFocus();
        // Shift+Left selects the "2" and leaves the cursor at 1.
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);

        // sendKeyEvent sets the event text explicitly, so control characters and keypad keys carry
        // exactly the case's text.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), typed, Qt::KeyboardModifiers::fromInt(static_cast<Qt::KeyboardModifiers::Int>(modifiers)));

        QCOMPARE(box->text(), text);
        QCOMPARE(box->cursorPosition(), cursor);
        QCOMPARE(box->selectedText(), selected);
        // No case may change the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7"));
        // Only a change to the text of Text1 or Text2 sets six blanks; the other fields, and
        // discarded keys, leave the label empty.
        const bool limit = field == "Text1" || field == "Text2";
        QCOMPARE(result()->text(), limit && text != kBeforeTheKey ? kSixBlanks : QString());
    }

    void keyFilterAcceptsTextsWithSeveralSignsAndPoints() {
        // The filter judges single characters, not the shape of the number, so repeated signs and
        // points pass.
        type("Text1", "--1..2+");
        type("Text2", "1.2.3");
        type("Text3", "-+-");
        QCOMPARE(field("Text1")->text(), QStringLiteral("--1..2+"));
        QCOMPARE(field("Text2")->text(), QStringLiteral("1.2.3"));
        QCOMPARE(field("Text3")->text(), QStringLiteral("-+-"));
    }

    void presetOfText4CanBeDeletedButNotTypedBack() {
        field("Text4")->setFocus();
        QTest::keyClick(field("Text4"), Qt::Key_End);
        // Three backspaces from the end remove the three characters of the preset.
        for (int i = 0; i < 3; ++i) QTest::keyClick(field("Text4"), Qt::Key_Backspace);
        QCOMPARE(field("Text4")->text(), QString());
        // Blanks and letters are discarded, so the preset cannot be typed back.
        QTest::keyClicks(field("Text4"), "  n");
        QCOMPARE(field("Text4")->text(), QString());
    }

    // After a result of row 4 is shown, each action leaves the result label
    // with its own text: told apart only by length.
    void resultLabelClearing_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("caption");
        QTest::newRow("another option: empty") << "Option5" << "" << "";
        QTest::newRow("digit in z1: six blanks") << "Text1" << "7" << kSixBlanks;
        QTest::newRow("digit in z2: six blanks") << "Text2" << "7" << kSixBlanks;
        QTest::newRow("backspace in z2: six blanks") << "Text2" << "\b" << kSixBlanks;
        QTest::newRow("digit in n: result kept") << "Text3" << "7" << "0.30748";
        QTest::newRow("digit in Text4: result kept") << "Text4" << "7" << "0.30748";
        QTest::newRow("discarded letter in z1: result kept") << "Text1" << "x" << "0.30748";
    }
    void resultLabelClearing() {
        QFETCH(QString, target);
        QFETCH(QString, keys);
        QFETCH(QString, caption);
        evaluate(4, "", "1");
        QCOMPARE(result()->text(), QStringLiteral("0.30748"));
        // The last character gives the row: "Option5" selects row 5.
        if (target.startsWith("Option")) {
            choose(target.back().digitValue());
        } else {
            type(target.toLatin1().constData(), keys);
        }
        QCOMPARE(result()->text(), caption);
        // The length check makes a mismatch in the number of blanks plain in the failure message.
        QCOMPARE(result()->text().size(), caption.size());
    }

    void pastedTextChangesZ1LikeTypedText() {
        evaluate(4, "", "1");
        QApplication::clipboard()->setText("x5");
        // Pasting goes around the key filter, so the letter stays; it still sets six blanks, as
        // typing does.
        field("Text1")->paste();
        QCOMPARE(field("Text1")->text(), QStringLiteral("x5"));
        QCOMPARE(result()->text(), kSixBlanks);
    }

    void noOptionSelectedChangesNothing() {
        // With no option chosen, Calcolo leaves the empty label alone, and after a typed digit the
        // six blanks stay as well.
        pressCalcolo();
        QCOMPARE(result()->text(), QString());
        type("Text2", "1");
        pressCalcolo();
        QCOMPARE(result()->text(), kSixBlanks);
    }

    void calcoloShowsTheRowsResult_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("z1");
        QTest::addColumn<QString>("z2");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("shown");
        // Rows 1 and 2 never read n: a number beyond the largest double there
        // would stop the evaluation if they did.
        const QString tooLarge = "1" + QString(400, QLatin1Char('0'));
        QTest::newRow("row 1") << 1 << "0" << "1" << tooLarge << "0.46716";
        QTest::newRow("row 1, reversed limits") << 1 << "1" << "0" << "" << "0.";
        QTest::newRow("row 3") << 3 << "0" << "0.5" << "7" << "0.13081";
        QTest::newRow("row 3, first z above z2") << 3 << "0.99991" << "0.99992" << "" << "0.";
        QTest::newRow("row 4, empty z1 and n") << 4 << "" << "1" << "" << "0.30748";
        QTest::newRow("row 4, n unused") << 4 << "" << "1" << "5" << "0.30748";
        QTest::newRow("row 4, z1 a lone minus") << 4 << "-" << "1" << "" << "0.30748";
        QTest::newRow("row 7") << 7 << "0" << "1" << "2" << "0.2287";
        QTest::newRow("row 8") << 8 << "0" << "0.5" << "2" << "0.01661";
    }
    void calcoloShowsTheRowsResult() {
        QFETCH(int, row);
        QFETCH(QString, z1);
        QFETCH(QString, z2);
        QFETCH(QString, n);
        QFETCH(QString, shown);
        // The label must keep its rectangle, whatever the length of the result.
        const QRect rectangle = result()->geometry();
        evaluate(row, z1, z2, n);
        QCOMPARE(result()->text(), shown);
        QCOMPARE(result()->geometry(), rectangle);
        // Pressing again with the same input must show the same result.
        pressCalcolo();
        QCOMPARE(result()->text(), shown);
    }

    // The decimal separator and the minus sign are the locale's.
    void resultInTheUsersLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("z1");
        QTest::addColumn<QString>("z2");
        QTest::addColumn<QString>("shown");
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        QTest::newRow("C") << QLocale::c() << 4 << "" << "1" << "0.30748";
        QTest::newRow("C, negative") << QLocale::c() << 1 << "-1" << "0" << "-0.46707";
        QTest::newRow("Italian") << italian << 4 << "" << "1" << "0,30748";
        QTest::newRow("Italian, negative") << italian << 1 << "-1" << "0" << "-0,46707";
        const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
        // The expected text is built from the locale's own minus sign and decimal point, rather
        // than written out.
        QTest::newRow("Swedish, negative")
            << swedish << 1 << "-1" << "0"
            << swedish.negativeSign() + "0" + swedish.decimalPoint() + "46707";
    }
    void resultInTheUsersLocale() {
        QFETCH(QLocale, locale);
        QFETCH(int, row);
        QFETCH(QString, z1);
        QFETCH(QString, z2);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        evaluate(row, z1, z2);
        QCOMPARE(result()->text(), shown);
    }

    // The mended fault: after the error box the program goes on, the windows as
    // they were and the seven blanks in the result label, and a corrected
    // input evaluates.
    void errorBoxThenTheProgramGoesOn_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("z1");
        QTest::addColumn<QString>("z2");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("correctedZ1");
        QTest::addColumn<QString>("shown");
        QTest::newRow("row 3, division by zero at z = 1")
            << 3 << "0.9999" << "1" << 11 << "Divisione per zero" << "0.99991" << "0.";
        QTest::newRow("row 2, invalid argument below 1")
            << 2 << "0.5" << "2" << 5 << "Argomento non valido" << "1.9999" << "0.";
        QTest::newRow("z1 beyond the largest double")
            << 1 << "1" + QString(400, QLatin1Char('0')) << "1" << 6 << "Overflow" << "0" << "0.46716";
    }
    void errorBoxThenTheProgramGoesOn() {
        QFETCH(int, row);
        QFETCH(QString, z1);
        QFETCH(QString, z2);
        QFETCH(int, number);
        QFETCH(QString, kind);
        QFETCH(QString, correctedZ1);
        QFETCH(QString, shown);
        std::vector<integrali::forms::ErrorReport> reports;
        std::optional<QString> captionWhileShown;
        // The recorder also captures the label's text at the moment the box would appear. previous
        // is the recorder set by init, restored right after the evaluation.
        const auto previous = integrali::forms::SetErrorBox([&](const integrali::forms::ErrorReport& r) {
            reports.push_back(r);
            captionWhileShown = result()->text();
        });
        // A count of zero shows that no window closed, so the application did not start to quit.
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

        evaluate(row, z1, z2);
        integrali::forms::SetErrorBox(previous);

        QCOMPARE(reports.size(), std::size_t{1});
        QCOMPARE(reports.front().number, number);
        QVERIFY2(QString::fromStdString(reports.front().text).startsWith(kind),
                 reports.front().text.c_str());
        // The seven blanks are already in the label when the box appears.
        QCOMPARE(captionWhileShown, std::optional<QString>(kSevenBlanks));
        QVERIFY(window()->isVisible());
        QCOMPARE(lastWindowClosed.count(), 0);
        QCOMPARE(result()->text(), kSevenBlanks);
        // The chosen option and the typed fields are left as they were before Calcolo.
        QCOMPARE(selectedOptions(), std::vector<int>{row});
        QCOMPARE(field("Text1")->text(), z1);
        QCOMPARE(field("Text2")->text(), z2);

        field("Text1")->setFocus();
        // End, then Shift+Home, selects all of z1 so that the corrected value replaces it.
        QTest::keyClick(field("Text1"), Qt::Key_End);
        QTest::keyClick(field("Text1"), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(field("Text1"), correctedZ1);
        pressCalcolo();
        QCOMPARE(result()->text(), shown);
    }
};

// Creates the QApplication and runs every private slot as a test.
QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
