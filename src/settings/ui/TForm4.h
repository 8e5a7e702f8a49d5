#pragma once
// The settings dialog "Settings" with its pages "&Local", "&Environment" and
// "&Global". Each control is named after the setting it edits (the key of the
// settings files, e.g. "del", "hk3", "bro"; "HomeStack" for "Start with:",
// "Path", "Files" and "Temp" for the folders). The dialog only shows and
// collects: the caller fills it, reads its fields after it closed and applies
// them. Fonts and colours of the patterns are the exception: each choice is
// announced at once, so that the main window takes it while the dialog is open.

#include "settings/SettingsRules.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QHash>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace folivo {

class HotkeyEdit;
class Settings;

class TForm4 final : public QDialog {
    Q_OBJECT
public:
    // What the dialog shows that is not a plain setting.
    struct Shown {
        std::array<QFont, kPatternCount> fonts;
        std::array<QColor, kPatternCount> colours;
        int dropDownSearch = 20;  // of the global search field
        int dropDownReplace = 15; // of the replace dialog's first field
        bool autoReduction = false; // "min" as the search field uses it now
        bool escEnabled = false;    // "Exit" `miESC` is enabled
        bool saveAlways = false;    // "&Save positions + sizes" is disabled
    };

    // The font and colour dialogs; tests answer them. An empty function
    // restores the standard dialog. A chooser returns false when cancelled.
    using FontChooser = std::function<bool(QFont &font)>;
    using ColourChooser = std::function<bool(QColor &colour)>;
    static void setChoosers(FontChooser font, ColourChooser colour);

    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    void fill(const Settings &settings, const Shown &shown);
    void setHelpKey(const QKeySequence &key);

    // key -> text of every field of DialogKeys() (check boxes "1"/"0", lists the index)
    QHash<QString, QString> fields() const;
    QString fieldText(const QString &key) const;
    void setFieldText(const QString &key, const QString &text);
    // "Start with:", the three folder fields as typed
    QString startWith() const;
    QString folderField(const QString &name) const;
    // The selection of a file-place list ("his", "vis", "cli", "fhi": 0 off,
    // 1 local, 2 global; "pik", "usm", "mam", "fim", "lim": 0 local, 1 global).
    int filePlace(const QString &key) const;
    bool cancelled() const { return m_cancelled; }

    QFont patternFont(Pattern pattern) const;
    QColor patternColour(Pattern pattern) const;
    void setPattern(Pattern pattern, const QFont &font, const QColor &colour);
    QLabel *patternLabel(Pattern pattern) const { return m_patterns.at(size_t(pattern)); }

signals:
    void fontChosen(folivo::Pattern pattern, const QFont &font);
    void colourChosen(folivo::Pattern pattern, const QColor &colour);
    // a click on a pattern: its defaults
    void patternReset(folivo::Pattern pattern);
    void helpRequested();

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildLocalPage();
    QWidget *buildEnvironmentPage();
    QWidget *buildGlobalPage();
    QLineEdit *line(const QString &key, int maxLength = 0, bool lowerCase = false);
    QCheckBox *check(const QString &key, const QString &caption);
    QComboBox *list(const QString &key, const QStringList &items);
    HotkeyEdit *hotkey(const QString &key, bool everyKey);
    QWidget *programField(const QString &key, const QString &title);
    QWidget *folderRow(const QString &name);
    QWidget *patternRow(Pattern pattern);
    void showPatternCaption(Pattern pattern);
    void chooseFont(Pattern pattern);
    void chooseColour(Pattern pattern);
    void browseFolder(const QString &name);
    void browseProgram(const QString &key, const QString &title);
    void leftField(QObject *field);
    void updateStartBoxes();

    QTabWidget *m_pages = nullptr;
    QHash<QString, QWidget *> m_controls;
    std::array<QLabel *, kPatternCount> m_patterns{};
    std::array<QFont, kPatternCount> m_fonts;
    std::array<QColor, kPatternCount> m_colours;
    // the folders and programs in effect, where the browse dialogs start
    QHash<QString, QString> m_inEffect;
    bool m_cancelled = true;
    bool m_closing = false;
    QPushButton *m_ok = nullptr;
};

} // namespace folivo
