/*
 * Loads the correction rules from their file and applies them to text, each rule working on the
 * result of the one before.
 */
#include "proofing/AutoCorrection.h"

#include "dialogs/TextRoutines.h"
#include "lists/ListFile.h"

#include <QFileInfo>

namespace folivo {

bool AutoCorrection::load(const QString &path, QString *error)
{
    if (!QFileInfo::exists(path)) {
        // Rules from an earlier load must go as well.
        m_rules.clear();
        return true;
    }
    QStringList lines;
    if (!ReadUnicodeList(path, lines, error))
        return false;
    setLines(lines);
    return true;
}

QString AutoCorrectText(const QString &text, const QList<ReplaceRule> &rules)
{
    QString out = text;
    for (const ReplaceRule &rule : rules)
        out = ReplaceText(out, rule.from, rule.to, kReplaceAll | (rule.ignoreCase ? kIgnoreCase : 0));
    return out;
}

} // namespace folivo
