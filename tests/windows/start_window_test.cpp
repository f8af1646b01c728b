// The start window and the single calculator window it opens: one instance,
// modeless and without owner, built anew after the user has closed it.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "integrali/forms/error_box.h"
#include "integrali/resources.h"
#include "integrali/start_window.h"

class StartWindowTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt in init() and destroyed in cleanup(), so each test starts with a new start window.
    std::unique_ptr<integrali::Form1> form_;
    // Errors are not expected here; the modal box would wait for a user.
    std::vector<std::string> errors_;

    QPushButton* button() const { return qobject_cast<QPushButton*>(form_->control("Command1")); }

    // The calculator windows on the screen.
    static QWidgetList calculatorWindows() {
        QWidgetList found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Calculators are recognised by title and visibility, so a closed calculator window is
            // no longer counted.
            if (w->isVisible() && w->windowTitle() == QStringLiteral("combo1.")) found << w;
        }
        return found;
    }
    static QWidget* theCalculator() {
        const QWidgetList windows = calculatorWindows();
        // Null when there is no calculator or more than one, so a non-null result also proves
        // there is exactly one.
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    template <typename Widget>
    static Widget* in(QWidget* window, const char* name) {
        // findChild searches all descendants by object name and gives null when nothing matches.
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }
    void press(Qt::Key key) {
        // The calculator can take activation, so the start window is reactivated before each key
        // is sent to its button.
        form_->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_->window()));
        QTest::keyClick(button(), key);
    }
    // The state of a newly built calculator: no row chosen, empty fields except Text4, no result,
    // and focus on its Command1.
    static void verifyAsDesigned(QWidget* calculator) {
        for (const char* option : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6",
                                   "Option7", "Option8"}) {
            QVERIFY(!in<QRadioButton>(calculator, option)->isChecked());
        }
        QCOMPARE(in<QLineEdit>(calculator, "Text1")->text(), QString());
        QCOMPARE(in<QLineEdit>(calculator, "Text2")->text(), QString());
        QCOMPARE(in<QLineEdit>(calculator, "Text3")->text(), QString());
        QCOMPARE(in<QLineEdit>(calculator, "Text4")->text(), QStringLiteral("  n"));
        QCOMPARE(in<QLabel>(calculator, "Label5")->text(), QString());
        QCOMPARE(calculator->focusWidget(), in<QWidget>(calculator, "Command1"));
    }
    // Selects row 4, types z2 = 1 and presses "Calcolo".
    static void calculate(QWidget* calculator) {
        auto* option4 = in<QRadioButton>(calculator, "Option4");
        // The click point sits six pixels from the left edge at mid-height, so it falls inside the
        // button whatever its width.
        QTest::mouseClick(option4, Qt::LeftButton, {}, QPoint(6, option4->height() / 2));
        QTest::keyClicks(in<QLineEdit>(calculator, "Text2"), "1");
        QTest::mouseClick(in<QPushButton>(calculator, "Command1"), Qt::LeftButton);
    }

private slots:
    // Runs once for the whole run: resources are set up, and any error text is stored instead of a
    // modal box that would wait for a user.
    void initTestCase() {
        integrali::risorse::inizializza();
        integrali::forms::SetErrorBox(
            [this](const integrali::forms::ErrorReport& r) { errors_.push_back(r.text); });
    }

    void init() {
        QLocale::setDefault(QLocale::c());
        // A new Form1 per test starts with no calculator open.
        form_ = std::make_unique<integrali::Form1>();
        form_->Show();
        QVERIFY(QTest::qWaitForWindowActive(form_->window()));
    }

    // Destroying the start window must leave no calculator on screen, and no test may have
    // reported an error.
    void cleanup() {
        form_.reset();
        QCOMPARE(calculatorWindows().size(), 0);
        QCOMPARE(errors_, std::vector<std::string>{});
    }

    void opensAsDesigned() {
        QCOMPARE(form_->window()->windowTitle(), QStringLiteral("Form1"));
        QVERIFY(form_->window()->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(QApplication::focusWidget(), button());
        QCOMPARE(calculatorWindows().size(), 0);
        auto* title = qobject_cast<QLabel*>(form_->control("Label1"));
        QCOMPARE(title->text(), QStringLiteral("QUORVANTEL "));
        // The title label is exactly as wide as its text in its own font.
        QCOMPARE(title->width(), QFontMetrics(title->font()).horizontalAdvance(title->text()));
    }

    void buttonShowsOneCalculatorWindow() {
        press(Qt::Key_Return);
        QWidget* calculator = theCalculator();
        QVERIFY(calculator != nullptr);
        // No parent widget: the calculator is a top-level window with no owner.
        QVERIFY(calculator->parentWidget() == nullptr);
        QVERIFY(calculator->windowState().testFlag(Qt::WindowMaximized));
        verifyAsDesigned(calculator);
        calculate(calculator);

        // Space and Return both press the button; the second and third presses bring back the same
        // window with its row, input and result kept.
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        QCOMPARE(theCalculator(), calculator);
        QVERIFY(in<QRadioButton>(calculator, "Option4")->isChecked());
        QCOMPARE(in<QLineEdit>(calculator, "Text2")->text(), QStringLiteral("1"));
        // The result shown for row 4 with z2 = 1.
        QCOMPARE(in<QLabel>(calculator, "Label5")->text(), QStringLiteral("0.30748"));
        QVERIFY(form_->window()->isVisible());
    }

    void closedCalculatorComesBackAsDesigned() {
        press(Qt::Key_Space);
        QWidget* first = theCalculator();
        calculate(first);
        // close() returns true when the window accepts the close.
        QVERIFY(first->close());
        QCOMPARE(calculatorWindows().size(), 0);

        // After a close the button builds a new calculator, which must again match the design
        // state.
        press(Qt::Key_Space);
        QWidget* again = theCalculator();
        QVERIFY(again != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(again));
        verifyAsDesigned(again);
        calculate(again);
        QCOMPARE(in<QLabel>(again, "Label5")->text(), QStringLiteral("0.30748"));
    }

    // The program ends when the event loop returns: exec() runs until the
    // last window is closed, or fails after the guard's time.
    static int runUntilTheProgramEnds() {
        // After ten seconds the loop is ended with 99, so a program that never ends fails the
        // comparison with 0 instead of hanging.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(kGuardExpired); });
        return QApplication::exec();
    }

    void closingTheStartWindowLeavesTheCalculatorWorking() {
        press(Qt::Key_Space);
        QWidget* calculator = theCalculator();
        QString shownAfterwards;
        // A zero-delay timer fires once exec() has started the event loop.
        QTimer::singleShot(0, [&] { form_->window()->close(); });
        QTimer::singleShot(200, [&] {
            // If the calculator did not survive the start window's close, nothing is closed and
            // only the guard ends the loop, with 99.
            if (theCalculator() != calculator) return;
            calculate(calculator);
            shownAfterwards = in<QLabel>(calculator, "Label5")->text();
            // Closing the last visible window ends exec() with 0.
            calculator->close();
        });
        QCOMPARE(runUntilTheProgramEnds(), 0);
        // After its close, the form holds no window.
        QCOMPARE(form_->window(), nullptr);
        QCOMPARE(shownAfterwards, QStringLiteral("0.30748"));
    }

    void closingTheStartWindowAloneEndsTheProgram() {
        // With no calculator open, closing the start window leaves no window on screen, so exec()
        // returns 0.
        QTimer::singleShot(0, [&] { form_->window()->close(); });
        QCOMPARE(runUntilTheProgramEnds(), 0);
        QCOMPARE(calculatorWindows().size(), 0);
    }

private:
    // Any value other than 0 would make the guard's exit distinguishable from a normal end.
    static constexpr int kGuardExpired = 99;
};

QTEST_MAIN(StartWindowTest)
#include "start_window_test.moc"
