/*
 * Runs the text, number and AND searches over the notes of the stack and registers their commands,
 * keys, buttons and popup. A search stores its terms in f.filter, has the flags of the matching
 * notes set in f.stack and, when there are hits, switches the filter on, which refills the notes
 * list. An AND search appends a term and computes the flags from the whole list of terms, so a
 * term is undone by removing it and applying the rest again. FilterText describes the filter and
 * decides whether it may be narrowed. The search history is loaded and saved separately.
 */
#include "notes/ui/SearchCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/SearchEngine.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPalette>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace folivo {

namespace {

const QString kLocal = QStringLiteral("Local");

} // namespace

SearchCommands::SearchCommands(Workbench &workbench) : SearchCommandsBase(workbench) { }

void SearchCommands::registerCommands()
{
    CommandTable &t = f.commands;
    // Enter, Ctrl+Enter and Ctrl+Backspace act in the field only (see installFieldKeys);
    // their shortcuts are shown in the menus without being active elsewhere.
    const auto fieldKey = [](QAction *a) { a->setShortcutContext(Qt::WidgetShortcut); };
    // The commands go by two names: the alias lets the toolbar button below find the same action
    // under its own name.
    fieldKey(t.add({QStringLiteral("Searchnotes1"), tr("Search in the stack"), QKeySequence(Qt::Key_Return),
                    tr("Search in the stack"), 0},
                   [this] { ToolButton2Click(); }));
    t.alias(QStringLiteral("ToolButton2"), QStringLiteral("Searchnotes1"));
    fieldKey(t.add(
        {QStringLiteral("SearchAND1"), tr("AND search"), QKeySequence(Qt::CTRL | Qt::Key_Return), tr("AND search"), 0},
        [this] { ToolButton67Click(); }));
    t.alias(QStringLiteral("ToolButton67"), QStringLiteral("SearchAND1"));
    fieldKey(t.add({QStringLiteral("DelAND1"), tr("Remove last AND"), QKeySequence(Qt::CTRL | Qt::Key_Backspace),
                    tr("Remove last AND"), 0},
                   [this] { ToolButton71Click(); }));
    t.alias(QStringLiteral("ToolButton71"), QStringLiteral("DelAND1"));

    // Ctrl+F means something else in the notes list and is the editor's own
    // find in the editor: here it works in the search field.
    QAction *inNote = t.add({QStringLiteral("Sreach1"), tr("Search in the note"), QKeySequence(Qt::CTRL | Qt::Key_F),
                             tr("Search in the note"), 0},
                            [this] { ToolButton22Click(); });
    inNote->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    f.TntComboBox2->addAction(inNote);
    t.alias(QStringLiteral("ToolButton22"), QStringLiteral("Sreach1"));

    QAction *number = t.add({QStringLiteral("miNumberSearch"), tr("Number search"), QKeySequence(Qt::CTRL | Qt::Key_N),
                             tr("Number search"), 0},
                            [this] { miNumberSearchClick(); });
    number->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    f.TntComboBox2->addAction(number);
    t.addCheckable({QStringLiteral("miSwitchAutoReduction"), tr("Auto reduction (temp)"),
                    QKeySequence(Qt::CTRL | Qt::Key_R), tr("Auto reduction (temp)"), 0},
                   [this] { miSwitchAutoReductionClick(); });
    t.add({QStringLiteral("miClearSearch"), tr("Clear search"), QKeySequence(Qt::CTRL | Qt::Key_F4), tr("Clear search"),
           0},
          [this] { miClearSearchClick(); });
    t.alias(QStringLiteral("ClearsearchF4"), QStringLiteral("miClearSearch"));
    QAction *clearHistory = t.add({QStringLiteral("Clearsearchhistory2"), tr("Clear search history"),
                                   QKeySequence(Qt::CTRL | Qt::Key_H), tr("Clear search history"), 0},
                                  [this] { Clearsearchhistory2Click(); });
    clearHistory->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    f.TntComboBox2->addAction(clearHistory);
    t.add({QStringLiteral("misuch"), tr("Search"), QKeySequence(Qt::Key_F4), tr("Search"), 0},
          [this] { misuchClick(); });

    // the editor's popup and the global field's popup
    QAction *toSearch = t.add({QStringLiteral("miStapelSuch"), tr("to &Search"), QKeySequence(Qt::CTRL | Qt::Key_S),
                               tr("Selection to the search"), 0},
                              [this] { miStapelSuchClick(false); });
    QAction *toSearchAnd = t.add({QStringLiteral("toSearchAND1"), tr("to S&earch (AND)"),
                                  QKeySequence(Qt::ALT | Qt::Key_S), tr("Selection to the AND search"), 0},
                                 [this] { miStapelSuchClick(true); });
    // Ctrl+S and Alt+S are registered twice, here for the editor and below for the global field.
    // The narrow contexts keep the pairs apart; with wider ones Qt would see an ambiguous shortcut
    // and trigger neither action.
    for (QAction *a : {toSearch, toSearchAnd}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        f.TnTRichEditURL1->addAction(a);
    }
    QAction *globalToSearch = t.add({QStringLiteral("toSearch1"), tr("to &Search"), QKeySequence(Qt::CTRL | Qt::Key_S),
                                     tr("Global search text to the search"), 0},
                                    [this] { toSearch1Click(false); });
    QAction *globalToSearchAnd
        = t.add({QStringLiteral("toSearchAND2"), tr("to Se&arch (AND)"), QKeySequence(Qt::ALT | Qt::Key_S),
                 tr("Global search text to the AND search"), 0},
                [this] { toSearch1Click(true); });
    for (QAction *a : {globalToSearch, globalToSearchAnd}) {
        // Unlike the editor, a combo box has child widgets such as its line edit, so the shortcut
        // has to cover those as well.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        f.TnTComboBox1->addAction(a);
    }

    // View options of the search (their check marks live in "View")
    const auto viewOption = [&](const char *name, const QString &caption, const char *key) {
        if (f.action(QString::fromLatin1(name)))
            return; // registered with the other view options
        // A QString copy, because the slot below captures the key and outlives this call.
        const QString k = QString::fromLatin1(key);
        QAction *a = t.addCheckable({QString::fromLatin1(name), caption, QKeySequence(), QString(), 0});
        connect(a, &QAction::toggled, this,
                [this, k](bool on) { f.settings.setFlag(QStringLiteral("View"), k, on); });
        // Set after the connection, so an option that is on passes through the slot once and
        // stores the value it was just read from.
        a->setChecked(f.settings.flag(QStringLiteral("View"), k));
    };
    viewOption("miText", tr("&Text search exactly"), "txs");
    viewOption("miLinkDel", tr("Search with link delimiter"), "alk");
    viewOption("miNotfoundMsg", tr("Message: Search not found"), "nsm");

    f.TntComboBox2->setToolTip(tr("Search"));
    MakeLowerCaseField(f.TntComboBox2);
    // The first three keys go through the command table and so run the same commands as menu and
    // buttons; the last one calls the clearing directly.
    installFieldKeys(
        f.TntComboBox2, [this] { f.trigger(QStringLiteral("Searchnotes1")); },
        [this] { f.trigger(QStringLiteral("SearchAND1")); }, [this] { f.trigger(QStringLiteral("DelAND1")); },
        [this] { miClearSearchClick(); });

    // the buttons beside the field
    const QStyle *style = QApplication::style();
    const std::pair<const char *, QStyle::StandardPixmap> buttons[] = {
        {"ToolButton2", QStyle::SP_FileDialogContentsView}, {"ToolButton67", QStyle::SP_ArrowDown},
        {"ToolButton71", QStyle::SP_ArrowUp}, {"ToolButton22", QStyle::SP_FileDialogDetailedView}};
    // The names are looked up and the result is used without a null check, so every name in the
    // table must have been registered or aliased above.
    for (const auto &[name, icon] : buttons) {
        QAction *a = f.action(QString::fromLatin1(name));
        a->setIcon(style->standardIcon(icon));
        auto *button = new QToolButton(f.ToolBar2);
        button->setObjectName(QString::fromLatin1(name));
        button->setDefaultAction(a);
        f.ToolBar2->addWidget(button);
    }

    // the field's popup; the global search items are registered after this
    f.TntComboBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup is built on the first request, not here, because actions registered later are
    // still to be found. The number search is enabled or disabled at each opening, as its setting
    // may have changed.
    connect(f.TntComboBox2, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        searchPopup();
        f.TntComboBox2->setFocus();
        f.action(QStringLiteral("miNumberSearch"))
            ->setEnabled(!f.settings.text(kLocal, QStringLiteral("num")).isEmpty());
        PopupMenu4->popup(f.TntComboBox2->mapToGlobal(at));
    });
}

QMenu *SearchCommands::searchPopup()
{
    // Built once and kept. A name without an action is left out, and since the menu is not built
    // again, an action registered after the first call does not appear in it. The search field is
    // its parent and deletes it.
    if (!PopupMenu4) {
        PopupMenu4 = new QMenu(f.TntComboBox2);
        PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
        for (const char *name : {"Searchnotes1", "SearchAND1", "DelAND1", "Sreach1", "miNumberSearch", "-",
                                 "miGlobalsearch4", "toGlobalsearch1", "-", "miInsertselected4", "-", "miClearSearch", "Clearsearchhistory2"}) {
            if (qstrcmp(name, "-") == 0)
                PopupMenu4->addSeparator();
            else if (QAction *a = f.action(QString::fromLatin1(name)))
                PopupMenu4->addAction(a);
        }
    }
    return PopupMenu4;
}

// ------------------------------------------------------------------ helpers

bool SearchCommands::autoReduction() const
{
    // The temporary switch inverts the stored setting instead of overwriting it: setting on and
    // switched gives off, setting off and switched gives on.
    return f.settings.flag(kLocal, QStringLiteral("min")) != m_autoSwitched;
}

QString SearchCommands::searchText() const { return f.TntComboBox2->currentText(); }
void SearchCommands::setSearchText(const QString &text) { f.TntComboBox2->setEditText(text); }

void SearchCommands::showTermCount()
{
    const qsizetype n = f.filter.SearchTerms.size();
    // With no terms the panel is emptied instead of showing 0.
    f.TntStatusBar1->setPanel(StatusPanels::SearchTermCount, n > 0 ? QString::number(n) : QString());
}

int SearchCommands::ApplySearchTerms()
{
    // Recomputes the flags of all notes from the current terms and returns the number of hits. The
    // qualifier is needed, because the plain name would find this method and not the free
    // function.
    return folivo::ApplySearchTerms(f.stack.NoteLines, f.stack.FilterFlags, f.filter.SearchTerms, lowerCase);
}

bool SearchCommands::searchFilterDescribed() const
{
    // True only for a filter made by a text search. The fixed words stand in FilterText for
    // filters of another origin, and an empty text is what a number search leaves, so neither can
    // be narrowed by AND or lose a term.
    const QString &text = f.filter.FilterText;
    return !f.filter.fromSync && !text.isEmpty() && text != QStringLiteral("manually")
        && text != QStringLiteral("Bookmarks") && text != QStringLiteral("Alarm") && text != QStringLiteral("Compare");
}

void SearchCommands::switchFilterOn()
{
    // Lets pending paint and timer events run before the refill, but holds back keys and mouse
    // clicks, so the user cannot start another search halfway.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    f.filter.filterOn = true;
    f.filter.inverted = false;
    // The check marks are set by hand because the filter is switched here and not through its menu
    // commands.
    if (QAction *a = f.action(QStringLiteral("miFilter")))
        a->setChecked(true);
    if (QAction *a = f.action(QStringLiteral("miInvFilter")))
        a->setChecked(false);
    f.notesList().FillNotesList(0);
    // Cleared only after the refill, so FillNotesList() still sees the earlier value.
    f.filter.fromSync = false;
    showTermCount();
}

void SearchCommands::showNotFound()
{
    // Set before the report, so the mark already stands while the message is being shown.
    notFound = true;
    reportNotFound(f.TntComboBox2, kSearchNotFound, hotkey);
}

// ------------------------------------------------------------------ search

void SearchCommands::ToolButton2Click() { search(false); }

void SearchCommands::search(bool numberSearch)
{
    QString text = searchText();
    if (text.isEmpty()) {
        f.TntComboBox2->setFocus();
        return;
    }
    // several terms joined by the link delimiter run as a search link
    const QString lnk = linkDelimiter();
    // m_inLink keeps a term that comes from a link from being sent out as a link again, which
    // would go round in circles. For a stack named Home the signal carries \\home, the delimiter
    // and the typed text.
    if (!numberSearch && !m_inLink && viewOption("alk") && text.contains(lnk)) {
        emit searchLinkTyped(QStringLiteral("\\\\") + f.stack.StackName.toLower() + lnk + text);
        return;
    }
    // a filter on is recorded and switched off first
    if (f.filter.filterOn) {
        f.VST1->setFocus();
        f.filter.filterOn = false;
        if (QAction *a = f.action(QStringLiteral("miFilter")))
            a->setChecked(false);
        // The history entry is made while FilterText and SearchTerms still describe the old
        // filter; they are overwritten further down.
        f.notesList().PushFilterHistory();
        f.notesList().FillNotesList(f.editor.EditedNote);
    }
    // auto reduction: the term shortened until it is found
    if (!numberSearch && autoReduction()) {
        text = AutoReduceTerm(f.stack.NoteLines, text, lowerCase);
        // The shortened term is put into the field, so the user sees what was really searched. If
        // nothing of it is left, no filter is set and the earlier terms stay.
        setSearchText(text);
        if (text.isEmpty()) {
            f.TntComboBox2->setFocus();
            return;
        }
    }
    // the flags of the notes that hold the term
    f.filter.SearchTerms = QStringList{text};
    f.filter.SearchTerm = text;
    f.filter.FilterText = text;
    int hits = 0;
    if (numberSearch) {
        // The digits are kept as the term but not as the description, which makes
        // searchFilterDescribed() false and so bars a number search from being narrowed.
        f.filter.FilterText.clear();
        hits = ApplyNumberSearch(f.stack.NoteLines, f.stack.FilterFlags, text,
                                 f.settings.text(kLocal, QStringLiteral("num")));
    } else {
        hits = ApplySearchTerms();
    }
    if (hits > 0) {
        // Only text searches enter the history, and only while noHistory is off. With auto
        // reduction the shortened term is recorded, not the typed one.
        if (!numberSearch && !noHistory)
            pushHistory(f.TntComboBox2, history[SearchHistory::Search], f.filter.SearchTerm);
        switchFilterOn();
        return;
    }
    // not found
    f.filter.FilterCount = 0;
    if (!autoReduction())
        showNotFound();
    f.TntComboBox2->setFocus();
}

void SearchCommands::ToolButton67Click() { andSearch(); }

void SearchCommands::andSearch()
{
    // only a search filter is narrowed, by at most 20 terms
    if (!searchFilterDescribed()) {
        f.VST1->setFocus();
        return;
    }
    // The limit is tested before the term is appended, so the list never grows past it here.
    if (f.filter.SearchTerms.size() >= kMaxSearchTerms) {
        ShowDialog(kError, kTooManyTerms);
        f.VST1->setFocus();
        return;
    }
    // Each further round starts with a term one character shorter, so the loop ends at a hit or at
    // an empty field. With "notes" typed and only "not" found among the filtered notes, it tries
    // "notes", "note" and "not".
    for (;;) {
        const QString text = searchText();
        if (text.isEmpty() || f.filter.FilterCount <= 0) {
            f.TntComboBox2->setFocus();
            return;
        }
        // Appended on trial: the flags can only be computed with the term in the list, and it is
        // taken out again below if nothing is found.
        f.filter.SearchTerms.append(text);
        if (ApplySearchTerms() > 0) {
            // The description grows only after a hit, so a failed term leaves no trace in it.
            f.filter.FilterText += QLatin1Char(' ') + linkDelimiter() + QLatin1Char(' ') + text;
            f.filter.SearchTerm = text;
            pushHistory(f.TntComboBox2, history[SearchHistory::Search], text);
            switchFilterOn();
            return;
        }
        // not found: the previous terms and flags come back; auto reduction
        // tries again with the term one character shorter
        const bool reduce = autoReduction();
        if (reduce) {
            setSearchText(text.chopped(1));
        } else {
            showNotFound();
            if (hotkey)
                setSearchText(QString());
        }
        f.filter.SearchTerms.removeLast();
        f.filter.SearchTerm = f.filter.SearchTerms.isEmpty() ? QString() : f.filter.SearchTerms.last();
        // The failed attempt has overwritten the flags, so they are computed again from the terms
        // that remain. This has to follow removeLast().
        ApplySearchTerms();
        f.TntComboBox2->setFocus();
        if (!reduce || searchText().isEmpty())
            return;
    }
}

void SearchCommands::ToolButton71Click()
{
    QStringList &terms = f.filter.SearchTerms;
    // At least two terms are needed, so one is left after the removal and terms.last() below is
    // valid.
    if (!searchFilterDescribed() || terms.size() < 2)
        return;
    const QString text = searchText();
    const QString joint = QLatin1Char(' ') + linkDelimiter() + QLatin1Char(' ');
    bool removed = false;
    // A term typed into the field that is not the current one is removed from the middle. The last
    // term is left out of the lookup, as the branch below deals with it. With the terms a, b, c
    // and "a" in the field, b and c remain; with "c" or an unknown text, c goes.
    if (!text.isEmpty() && text != f.filter.SearchTerm) {
        const qsizetype at = terms.mid(0, terms.size() - 1).indexOf(text);
        if (at >= 0) {
            terms.removeAt(at);
            f.filter.FilterText = terms.join(joint);
            removed = true;
        }
    }
    if (!removed) {
        const QString last = terms.takeLast();
        const QString tail = joint + last;
        // The tail is cut off if the description ends with it; otherwise the text is put together
        // anew from the remaining terms.
        if (f.filter.FilterText.endsWith(tail))
            f.filter.FilterText.chop(tail.size());
        else
            f.filter.FilterText = terms.join(joint);
    }
    f.filter.SearchTerm = terms.last();
    setSearchText(f.filter.SearchTerm);
    // The flags have to be computed before the filter is shown again. Dropping an AND term can
    // only widen the result.
    ApplySearchTerms();
    switchFilterOn();
}

void SearchCommands::runLinkTerms(const QString &link)
{
    const QStringList terms = linkTerms(link);
    // Stays set until all terms are done, so search() takes each one literally even if it contains
    // the link delimiter.
    m_inLink = true;
    bool first = true;
    for (const QString &term : std::as_const(terms).mid(0, kMaxSearchTerms)) {
        setSearchText(term);
        // The first term starts a new filter and the others narrow it, so the order of the terms
        // in the link is kept. Terms beyond the limit are ignored.
        if (first) {
            search(false);
        } else {
            // The term before found nothing, so there is no filter left to narrow.
            if (f.filter.FilterCount <= 0)
                break;
            andSearch();
        }
        first = false;
    }
    m_inLink = false;
}

void SearchCommands::ToolButton22Click()
{
    const QString text = searchText();
    if (text.isEmpty()) {
        f.filter.SearchTerm.clear();
        f.TntComboBox2->setFocus();
        return;
    }
    // findNext() takes no argument, so the term is stored and the editor focused before the call.
    f.filter.SearchTerm = text;
    f.TnTRichEditURL1->setFocus();
    f.noteEditor().findNext();
}

void SearchCommands::miNumberSearchClick()
{
    if (f.settings.text(kLocal, QStringLiteral("num")).isEmpty())
        return;
    // The field shows the digits that are searched for. If none are left, search() only puts the
    // focus back into the field.
    setSearchText(DigitsOf(searchText()));
    search(true);
}

void SearchCommands::miSwitchAutoReductionClick()
{
    m_autoSwitched = !m_autoSwitched;
    // Sets the mark explicitly, since endAutoReductionSwitch() comes here without the menu having
    // toggled it.
    if (QAction *a = f.action(QStringLiteral("miSwitchAutoReduction")))
        a->setChecked(m_autoSwitched);
    // Taken from the global field, which is not coloured here, so switching off gives the search
    // field the ordinary background again.
    QPalette palette = f.TnTComboBox1->palette();
    if (m_autoSwitched) {
        // "Col4" is "$00BBGGRR"
        const QString text = f.settings.text(QStringLiteral("Color"), QStringLiteral("Col4"));
        bool ok = false;
        // The sign in front is dropped and the rest read as hexadecimal, with red in the lowest
        // byte: "$00FF8040" gives red 64, green 128 and blue 255. A text without the sign or with
        // other characters falls back to light grey.
        const uint value = text.mid(1).toUInt(&ok, 16);
        const QColor colour = ok && text.startsWith(QLatin1Char('$'))
            ? QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF))
            : QColor(0xEA, 0xEA, 0xEA);
        palette.setColor(QPalette::Base, colour);
    }
    f.TntComboBox2->setPalette(palette);
    // The line edit inside the combo box gets the palette as well, so that the typed text has the
    // same background.
    if (f.TntComboBox2->lineEdit())
        f.TntComboBox2->lineEdit()->setPalette(palette);
}

void SearchCommands::endAutoReductionSwitch()
{
    if (m_autoSwitched)
        miSwitchAutoReductionClick();
}

void SearchCommands::miClearSearchClick()
{
    // Remembered because the steps below may move the focus; it goes back there at the end, or to
    // the search field if no control had it.
    QWidget *had = focusedControl();
    if (f.filter.FilterCount != 0) {
        f.filter.fromSync = false;
        f.filter.filterOn = false;
        f.filter.inverted = false;
        if (QAction *a = f.action(QStringLiteral("miFilter")))
            a->setChecked(false);
        if (QAction *a = f.action(QStringLiteral("miInvFilter")))
            a->setChecked(false);
        // The history entry is made before the text and the terms are cleared, as afterwards there
        // would be nothing left to record.
        f.notesList().PushFilterHistory();
        setSearchText(QString());
        f.filter.FilterCount = 0;
        f.filter.FilterText.clear();
        f.filter.SearchTerms.clear();
        f.TntStatusBar1->setPanel(StatusPanels::FilterCount, QString());
        // The flags are dropped before the refill; the list then comes up unfiltered, at the note
        // being edited.
        f.stack.setAllFlags(false);
        f.notesList().FillNotesList(f.editor.EditedNote);
    } else {
        setSearchText(QString());
    }
    (had ? had : f.TntComboBox2)->setFocus();
    showTermCount();
}

void SearchCommands::Clearsearchhistory2Click() { clearFieldHistory(f.TntComboBox2, history[SearchHistory::Search]); }

void SearchCommands::misuchClick()
{
    // The first F4 moves the focus into the field, and a second one opens its list of earlier
    // searches.
    if (f.TntComboBox2->hasFocus() && !f.TntComboBox2->view()->isVisible())
        f.TntComboBox2->showPopup();
    f.TntComboBox2->setFocus();
}

void SearchCommands::miStapelSuchClick(bool andSearchWanted)
{
    searchSelection(
        f.TntComboBox2,
        [&] {
            // AND is used only if a search filter with hits is on; otherwise the selection starts
            // a new search, even if AND was asked for.
            if (andSearchWanted && f.filter.filterOn && searchFilterDescribed() && f.filter.FilterCount > 0)
                andSearch();
            else
                search(false);
        },
        [this] { andSearch(); });
}

void SearchCommands::toSearch1Click(bool andSearchWanted)
{
    const QString text = f.TnTComboBox1->currentText();
    if (text.isEmpty())
        return;
    // Clearing removes any filter first, so the test below fails and a plain search runs. For AND
    // the filter is left alone and narrowed if it can be. The text was read before this, so
    // clearing cannot affect it.
    if (!andSearchWanted)
        miClearSearchClick();
    setSearchText(text);
    if (f.filter.filterOn && searchFilterDescribed() && f.filter.FilterCount > 0)
        andSearch();
    else
        search(false);
    // Both searches move the focus, so it is returned to the field the command came from.
    f.TnTComboBox1->setFocus();
}

// ------------------------------------------------------------------ history file

QString SearchCommands::searchHistoryFile() const
{
    const Settings &s = f.settings;
    return SearchHistoryPath(s.filePlace(QStringLiteral("his")), s.ProgramFolder, s.DataFolder);
}

void SearchCommands::loadSearchHistory()
{
    // Brings the check marks of the view options into line with the settings; an option without an
    // action is skipped.
    for (const char *name : {"miText", "miLinkDel", "miNotfoundMsg"}) {
        static const QHash<QByteArray, QString> keys = {{"miText", QStringLiteral("txs")},
                                                         {"miLinkDel", QStringLiteral("alk")},
                                                         {"miNotfoundMsg", QStringLiteral("nsm")}};
        if (QAction *a = f.action(QString::fromLatin1(name)))
            a->setChecked(f.settings.flag(QStringLiteral("View"), keys.value(name)));
    }
    const QString path = searchHistoryFile();
    // An empty path means that no history is kept on file; the fields then stay as they are, and
    // saveSearchHistory() ends at the same test.
    if (path.isEmpty())
        return;
    QString error;
    if (!LoadSearchHistory(path, f.settings.number(kLocal, QStringLiteral("hmx")), history, &error))
        ShowDialog(kError, error);
    // The fields are filled even after a read error, with whatever the history holds by then.
    setFieldItems(f.TnTComboBox1, history[SearchHistory::GlobalSearch]);
    setFieldItems(f.TntComboBox2, history[SearchHistory::Search]);
}

void SearchCommands::saveSearchHistory()
{
    const QString path = searchHistoryFile();
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveSearchHistory(path, f.settings.number(kLocal, QStringLiteral("hmx")), history, &error))
        ShowDialog(kError, error);
}

} // namespace folivo
