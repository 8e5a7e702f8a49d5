/*
 * Opens the calculator window and hands its result to the place the user was working in.
 * registerCommands builds the single window, so it has to run before miRechnerClick. Each click
 * notes the target, gives the window its title, font and colours, waits for it to close and passes
 * the result to PickerCommands::deliver.
 */
#include "editor/ui/CalculatorCommands.h"

#include "dialogs/NumberFormat.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TForm30.h"
#include "workbench/Appearance.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStyle>
#include <QTextEdit>

namespace folivo {

using namespace Qt::StringLiterals;

CalculatorCommands::CalculatorCommands(Workbench &workbench, PickerCommands &pickers)
    : f(workbench), m_pickers(pickers)
{
}

// Defined here because deleting m_window needs the complete TForm30, which the header only
// forward-declares.
CalculatorCommands::~CalculatorCommands() = default;

void CalculatorCommands::registerCommands()
{
    QAction *a = f.commands.add({u"miRechner"_s, tr("Calculator"), QKeySequence(Qt::ALT | Qt::Key_Q), tr("Calculator"), 9},
                                [this] { miRechnerClick(); });
    a->setIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
    f.commands.alias(u"ToolButton92"_s, u"miRechner"_s);

    // numbers with the user's separators
    const QLocale locale = CountLocale();
    Calculator::Separators separators;
    separators.point = locale.decimalPoint();
    separators.group = locale.groupSeparator();
    m_window = std::make_unique<TForm30>(separators, &f);
    m_window->onHelp = [this](int topic) { f.showHelp(topic); };
    // The tape goes to the clipboard history and the clipboard at once, whatever target the result
    // will have.
    m_window->onStrip = [this](const QString &tape) {
        m_pickers.AddToClipboardHistory(tape);
        QGuiApplication::clipboard()->setText(tape);
    };
}

void CalculatorCommands::miRechnerClick()
{
    // Read before the window opens, because exec moves the focus from which the target is derived.
    // The title says "to Cursor" for the search boxes too.
    const PickerCommands::Target target = m_pickers.currentTarget();
    TForm30 &w = *m_window;
    w.setHelpKey(f.helpKey());
    w.setWindowTitle(u"Calculator - "_s + (target == PickerCommands::Target::Clipboard ? u"to Clipboard"_s
                                                                                        : u"to Cursor"_s));
    // the colours and the font of the picker list
    const Settings &s = f.settings;
    const QFont font = Appearance::fontFromSetting(s.text(u"Fnt4"_s, u"Name"_s), s.number(u"Fnt4"_s, u"Size"_s),
                                                   s.number(u"Fnt4"_s, u"Style"_s));
    for (QWidget *memo : std::initializer_list<QWidget *>{w.Memo1, w.Memo2, w.Memo3, w.Memo4}) {
        Appearance::setFontAndColor(memo, font, s.text(u"Fnt4"_s, u"Color"_s));
        Appearance::setBackground(memo, s.text(u"Color"_s, u"Col5"_s));
    }
    w.prepare(target == PickerCommands::Target::Editor);
    w.exec();
    const QString result = w.resultText();
    // An empty result delivers nothing, so the editor, search box or clipboard keeps its content.
    if (result.isEmpty())
        return;
    m_pickers.deliver(target, result);
}

} // namespace folivo
