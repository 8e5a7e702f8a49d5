// With the language file "Folivo.DE" on a German desktop the main window is
// German: every text of its menus, actions, buttons, labels and headers is
// compared with the same place of an English start, and a text that stayed
// the same must be one that German writes the same way.

#include "app/ProgramLanguage.h"
#include "support/MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

const QString kTranslations = QStringLiteral(FOLIVO_BUILT_TRANSLATIONS);

// Texts German writes as English does.
const QSet<QString> kSameInGerman = {
    u"Filter"_s, u"Info ..."_s, u"OK"_s, u"Editor"_s, u"Tags"_s, u"Tag"_s, u"Hyperlink"_s, u"Extras"_s,
    u"Name:"_s, u"TAB"_s, u"Information"_s, u"Folivo"_s, u"Start #"_s, u"CR/LF"_s, u"Tab (F6)"_s, u"Alt+L"_s,
};

// Collects the texts of a window under keys that describe their place. Two starts of the program
// can be compared only if the same place gets the same key in both, so the keys are built from
// positions and object names and not from the texts.
class Texts {
public:
    void add(const QString &place, const QString &text)
    {
        // A blank text gets no entry. A place that is blank in one language only therefore shows
        // up later as missing on that side.
        if (!text.trimmed().isEmpty())
            m_texts.insert(place, text);
    }
    void walkMenu(const QString &place, QMenu *menu)
    {
        // the templates menu lists the user's templates
        if (menu->objectName() == u"Templates1Menu"_s)
            return;
        add(place + u"#title"_s, menu->title());
        const QList<QAction *> actions = menu->actions();
        // The position counts separators too, although walkAction skips them: behind a separator
        // at 2 the next key has 3.
        for (int i = 0; i < actions.size(); ++i)
            walkAction(place + u'/' + QString::number(i), actions[i]);
    }
    void walkAction(const QString &place, QAction *a)
    {
        if (a->isSeparator())
            return;
        const QString name = place + u':' + a->objectName();
        add(name, a->text());
        add(name + u"#tip"_s, a->toolTip());
        // A submenu continues the key of the action that opens it, so entries at different depths
        // stay apart.
        if (a->menu())
            walkMenu(name, a->menu());
    }
    void walkWindow(TForm1 &f)
    {
        const QList<QAction *> bar = f.menuBar()->actions();
        for (int i = 0; i < bar.size(); ++i)
            walkAction(u"menubar/"_s + QString::number(i), bar[i]);
        // the popups and every other action of the window
        // (by name: the order of the window's children differs from start to start)
        for (QMenu *menu : f.findChildren<QMenu *>()) {
            // A menu without a name has no key that would be the same in the next start.
            if (!menu->objectName().isEmpty())
                walkMenu(u"menu/"_s + menu->objectName(), menu);
        }
        for (QAction *a : f.findChildren<QAction *>()) {
            // The action that opens a menu may have no name of its own and then goes by the name
            // of its menu. Actions without either are left out here.
            const QString name = a->objectName().isEmpty() && a->menu() ? a->menu()->objectName() : a->objectName();
            if (!name.isEmpty())
                walkAction(u"action/"_s + name, a);
        }
        int i = 0;
        for (QWidget *w : f.findChildren<QWidget *>()) {
            // the secondary windows (calculator, spell check, …) are windows of their own
            if (w->window() != &f || w == f.TntStatusBar1->findChild<QWidget *>(u"Panel0"_s))
                continue;
            // The number is raised after the filter above, so the skipped widgets leave no gaps in
            // it.
            const QString place = u"widget/"_s + QString::number(i++) + u':' + w->objectName();
            add(place + u"#tip"_s, w->toolTip());
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                add(place, b->text());
            if (auto *l = qobject_cast<QLabel *>(w))
                add(place, l->text());
            if (auto *e = qobject_cast<QLineEdit *>(w))
                add(place + u"#placeholder"_s, e->placeholderText());
            // Takes the column headers and not the rows.
            if (auto *t = qobject_cast<QTreeWidget *>(w)) {
                for (int c = 0; c < t->columnCount(); ++c)
                    add(place + u"#column"_s + QString::number(c), t->headerItem()->text(c));
            }
            if (auto *t = qobject_cast<QTabWidget *>(w)) {
                for (int c = 0; c < t->count(); ++c)
                    add(place + u"#tab"_s + QString::number(c), t->tabText(c));
            }
        }
    }
    const QMap<QString, QString> &texts() const { return m_texts; }

private:
    QMap<QString, QString> m_texts;
};

// A hint "F8 - Filter" is its shortcut and then its text; the key names are
// the keyboard's.
QString withoutShortcut(const QString &text)
{
    // For "F8 - Filter" the dash is found at 2, "F8" has no blank and reads as a key, and the text
    // from 5 on, "Filter", is returned. A blank before the dash means ordinary words, and the text
    // stays whole.
    const qsizetype dash = text.indexOf(u" - "_s);
    if (dash > 0 && !text.left(dash).contains(u' ') && !QKeySequence(text.left(dash)).isEmpty())
        return text.mid(dash + 3);
    return text;
}

bool hasWords(const QString &text)
{
    int letters = 0;
    for (QChar c : text)
        letters += c.isLetter() ? 1 : 0;
    // Signs, numbers and single letters read the same in both languages and must not count as
    // untranslated.
    return letters >= 2;
}

Texts textsOf(TForm1 &f)
{
    Texts t;
    t.walkWindow(f);
    return t;
}

class GermanTest : public ::testing::Test {
protected:
    // The default locale holds for the whole process and plays the part of the desktop's language.
    // TearDown also runs after a failed ASSERT, so the tests that follow do not inherit the German
    // one.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(GermanTest, languageFileMakesEveryTextOfTheMainWindowGerman)
{
    Texts english;
    {
        // The English start has a block of its own, so that its window, its dialogs and its
        // language object are gone before the German start. The locale is German here as well: the
        // language file is the only thing that differs between the two starts.
        MainWindowHarness h;
        h.notFirstRun();
        // Made before start(), so that the language is settled when the window sets its texts.
        const ProgramLanguage language(h.home(), kTranslations);
        EXPECT_FALSE(language.german());
        english = textsOf(h.start());
        EXPECT_FALSE(h.form->settings.German);
    }
    MainWindowHarness h;
    h.notFirstRun();
    // An empty file is enough to switch to German; the texts come from the built translations.
    writeBytes(h.home() + u"Folivo.DE"_s, QByteArray());
    const ProgramLanguage language(h.home(), kTranslations);
    // ASSERT, because without German every comparison below would fail and bury the cause.
    ASSERT_TRUE(language.german());
    TForm1 &f = h.start();
    EXPECT_TRUE(f.settings.German);
    const Texts german = textsOf(f);
    f.grab().save(QStringLiteral(FOLIVO_SCREENSHOTS "main-window-de.png"));

    // the same places carry a text in both languages
    QStringList onlyInOne;
    // Both directions are needed. The comparison further down goes through the German places, so
    // one that exists only in English would go unnoticed there.
    for (const QString &place : english.texts().keys()) {
        if (!german.texts().contains(place))
            onlyInOne << u"English only: "_s + place;
    }
    for (const QString &place : german.texts().keys()) {
        if (!english.texts().contains(place))
            onlyInOne << u"German only: "_s + place;
    }
    EXPECT_TRUE(onlyInOne.isEmpty()) << onlyInOne.join(u'\n').toStdString();
    QStringList left;
    for (auto it = german.texts().cbegin(); it != german.texts().cend(); ++it) {
        // The "&" of the access key goes first, then the shortcut: "F8 - &Filter" becomes
        // "Filter", which is in the list of texts that may stay the same. The raw texts are
        // compared, so a moved "&" already counts as a difference.
        const QString shown = withoutShortcut(QString(it.value()).remove(u'&').trimmed());
        if (english.texts().value(it.key()) == it.value() && hasWords(shown) && !kSameInGerman.contains(shown))
            left << it.key() + u" \""_s + it.value() + u'"';
    }
    left.removeDuplicates();
    EXPECT_TRUE(left.isEmpty()) << left.size() << " texts left in English:\n"
                                << left.join(u'\n').toStdString();
    // the menus a user meets first
    QStringList titles;
    for (QAction *a : f.menuBar()->actions()) {
        if (a->menu())
            titles << a->text();
    }
    // So far the test has shown that the texts differ, not that they are German; these two titles
    // show that.
    EXPECT_TRUE(titles.contains(u"&Stapel"_s)) << titles.join(u", "_s).toStdString();
    EXPECT_TRUE(titles.contains(u"&Hilfe"_s)) << titles.join(u", "_s).toStdString();
}

TEST_F(GermanTest, germanStartOpensTheGermanManual)
{
    MainWindowHarness h;
    h.notFirstRun();
    writeBytes(h.home() + u"Folivo.DE"_s, QByteArray());
    QFile::copy(QStringLiteral(FOLIVO_BUILT_HELP "Folivo.html"), h.home() + u"Folivo.html"_s);
    const ProgramLanguage language(h.home(), kTranslations);
    TForm1 &f = h.start();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    // The address expected below ends in "#notes-list", the part of the manual about the list that
    // has the focus when F1 is pressed. Without the focus the key would have no such place to go
    // by.
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_F1);
    EXPECT_EQ(h.platform.opened,
              QStringList{QUrl::fromLocalFile(h.home() + u"Folivo.html"_s).toString() + u"#notes-list"_s});
}

// The language file counts only for the desktop's own language, and a start
// without it stays English.
TEST_F(GermanTest, languageFileOfAnotherLanguageOrNoneKeepsEnglish)
{
    TempFolder home;
    // This object and the next one live to the end of the test, so the last block also shows that
    // neither stands in the way of the German one.
    const ProgramLanguage none(home.path(), kTranslations);
    EXPECT_FALSE(none.german());
    EXPECT_EQ(QCoreApplication::translate("folivo::TForm1", "&Stack"), u"&Stack"_s);
    writeBytes(home.path() + u"Folivo.DE"_s, QByteArray());
    // The language file is there now, but the desktop speaks English, so the file must have no
    // effect.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const ProgramLanguage english(home.path(), kTranslations);
    EXPECT_FALSE(english.german());
    EXPECT_EQ(QCoreApplication::translate("folivo::TForm1", "&Stack"), u"&Stack"_s);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        const ProgramLanguage german(home.path(), kTranslations);
        EXPECT_TRUE(german.german());
        EXPECT_EQ(QCoreApplication::translate("folivo::TForm1", "&Stack"), u"&Stapel"_s);
    }
    // gone with the object
    EXPECT_EQ(QCoreApplication::translate("folivo::TForm1", "&Stack"), u"&Stack"_s);
}

} // namespace
