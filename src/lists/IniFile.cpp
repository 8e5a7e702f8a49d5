/*
 * Keeps an INI file as an ordered list of sections, each an ordered list of entries, and converts
 * it from and to bytes. Loading decodes the bytes, then parse() files each line under the section
 * opened last; saving runs toText() and encodes the result. Reads go through findEntry() and fall
 * back to the caller's default, while writes go through sectionForWrite(), which creates what is
 * not there. Lines that are no usable pair sit among the entries with an empty key, so every
 * search by key has to skip those.
 */
#include "lists/IniFile.h"
#include "lists/IniBytes.h"

#include "store/StackFile.h"

#include <QFile>
#include <QStringDecoder>

namespace folivo {

namespace {

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString IniTextFromBytes(const QByteArray &bytes)
{
    // Only the first mark is the file's; a U+FEFF after it belongs to the text.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::ConvertInitialBom);
        // Without ConvertInitialBom the decoder would also swallow a second U+FEFF right behind
        // the mark cut off here.
        return decoder(QByteArrayView(bytes).sliced(2));
    }
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(view);
    // Files written by hand in a single-byte code page are not valid UTF-8.
    if (utf8.hasError())
        text = DecodeWindows1252(view);
    return text;
}

namespace {

// UTF-8 cannot hold a surrogate without its partner; a UTF-16 file may have one.
bool hasLoneSurrogate(const QString &text)
{
    // A high surrogate followed by a low one is stepped over as a pair: D83D DE00 passes, while
    // D83D before a letter, or DE00 on its own, returns true.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

} // namespace

QByteArray IniBytesFromText(const QString &text)
{
    if (!hasLoneSurrogate(text)) {
        // text that starts with U+FEFF gets a mark of its own, or the next
        // load would take that character for the mark and drop it
        if (text.startsWith(QChar(0xFEFF)))
            return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        return text.toUtf8();
    }
    // such text is written as UTF-16LE with its mark, which loads back unchanged
    QByteArray bytes("\xFF\xFE");
    bytes.reserve(2 + text.size() * 2);
    for (const QChar c : text) {
        // Low byte first, as the mark FF FE announces: U+20AC is written as AC 20.
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

bool IniFile::load(const QString &path, QString *error)
{
    // Cleared before the file is touched, so that neither a missing nor an unreadable file leaves
    // old sections behind.
    m_sections.clear();
    m_preamble.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    parse(IniTextFromBytes(file.readAll()));
    return true;
}

void IniFile::parse(const QString &text)
{
    m_sections.clear();
    m_preamble.clear();
    Section *current = nullptr;
    // Stores the untrimmed line at its place in the open section, or in the preamble while no
    // section is open.
    const auto keep = [&](const QString &raw) {
        if (current)
            current->entries.push_back({QString(), raw});
        else
            m_preamble << raw;
    };
    const QStringList lines = SplitStackText(text).notes;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        // Blank lines are not stored; toText() sets its own between sections, so they do not pile
        // up over repeated loads and saves.
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char(';'))) {
            keep(raw);
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // For "[Main]" the bracket is at 5, so four characters from 1 on give "Main". "[]" and
            // a line without "]" both end with an empty name.
            const QString name = close < 0 ? QString() : line.mid(1, close - 1).trimmed();
            if (name.isEmpty()) {
                keep(raw); // garbage
                continue;
            }
            // vectors move their elements: find the section again by name
            sectionForWrite(name);
            for (Section &s : m_sections) {
                if (sameName(s.name, name))
                    current = &s;
            }
            continue;
        }
        // The split is made on the raw line, so that the value keeps its spaces: "Name = a b"
        // gives the key "Name" and the value " a b". A line that starts with "=" has no key.
        const qsizetype eq = raw.indexOf(QLatin1Char('='));
        const QString key = eq > 0 ? raw.left(eq).trimmed() : QString();
        if (key.isEmpty() || !current) {
            keep(raw); // garbage, or a key before any section
            continue;
        }
        // Only entries with a key are compared; a repeated key is kept as a whole line under an
        // empty key, which hides it from reads and writes.
        bool known = false;
        for (const Entry &e : current->entries)
            known = known || (!e.key.isEmpty() && sameName(e.key, key));
        if (known) // the first of repeated keys wins, as the system's reader does
            keep(raw);
        else
            current->entries.push_back({key, raw.mid(eq + 1)});
    }
}

// The blank line behind the preamble and behind each section is dropped again by parse(), so a
// second round gives the same text. A kept line is written from its value alone, without "=".
QString IniFile::toText() const
{
    QString out;
    for (const QString &line : m_preamble)
        out += line + QLatin1Char('\n');
    if (!m_preamble.isEmpty())
        out += QLatin1Char('\n');
    for (const Section &s : m_sections) {
        out += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const Entry &e : s.entries)
            out += e.key.isEmpty() ? e.value + QLatin1Char('\n') : e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
        out += QLatin1Char('\n');
    }
    return out;
}

bool IniFile::save(const QString &path, QString *error) const
{
    return WriteFileSafely(path, IniBytesFromText(toText()), error);
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    for (const Section &s : m_sections) {
        if (sameName(s.name, name))
            return &s;
    }
    return nullptr;
}

// Finds the section or appends an empty one. The reference holds only until m_sections is next
// changed, as appending or erasing can move the elements.
IniFile::Section &IniFile::sectionForWrite(const QString &name)
{
    for (Section &s : m_sections) {
        if (sameName(s.name, name))
            return s;
    }
    m_sections.push_back({name, {}});
    return m_sections.back();
}

const IniFile::Entry *IniFile::findEntry(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return nullptr;
    for (const Entry &e : s->entries) {
        // The test for an empty key keeps comments from being found, even when the caller asks for
        // an empty key.
        if (!e.key.isEmpty() && sameName(e.key, key))
            return &e;
    }
    return nullptr;
}

bool IniFile::hasSection(const QString &section) const { return findSection(section) != nullptr; }
bool IniFile::hasKey(const QString &section, const QString &key) const { return findEntry(section, key) != nullptr; }

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Entry *e = findEntry(section, key);
    return e ? e->value : defaultValue;
}

// Accepts a number only if the whole trimmed value is one: "$1F" and "0x1F" give 31, " 12 " gives
// 12, and "12 px" gives the default, as does a number beyond 64 bits.
qint64 IniFile::readInt64(const QString &section, const QString &key, qint64 defaultValue) const
{
    const Entry *e = findEntry(section, key);
    if (!e)
        return defaultValue;
    const QString v = e->value.trimmed();
    if (v.isEmpty())
        return defaultValue;
    bool ok = false;
    qint64 n = 0;
    if (v.startsWith(QLatin1Char('$')))
        n = v.mid(1).toLongLong(&ok, 16);
    else if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        n = v.mid(2).toLongLong(&ok, 16);
    else
        n = v.toLongLong(&ok, 10);
    return ok ? n : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    // A value outside the range of int gives the default instead of being cut: 3000000000 is read
    // by readInt64(), but not here.
    const qint64 n = readInt64(section, key, defaultValue);
    return (n < INT_MIN || n > INT_MAX) ? defaultValue : int(n);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // The default travels as 1 or 0, so a word such as "yes", being no number, gives the default
    // too.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

// An existing key keeps its place and its spelling, and only the value changes. A new key goes to
// the end of its section, behind any comments kept there.
void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Section &s = sectionForWrite(section);
    for (Entry &e : s.entries) {
        if (!e.key.isEmpty() && sameName(e.key, key)) {
            e.value = value;
            return;
        }
    }
    s.entries.push_back({key, value});
}

void IniFile::writeInteger(const QString &section, const QString &key, qint64 value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::copySectionFrom(const IniFile &other, const QString &section, const QStringList &skipKeys)
{
    // If other lacks the section, nothing is written, so no empty section appears here.
    const Section *from = other.findSection(section);
    if (!from)
        return;
    for (const Entry &e : from->entries) {
        // Comments and other kept lines of the source are not copied.
        if (!e.key.isEmpty() && !skipKeys.contains(e.key, Qt::CaseInsensitive))
            writeString(from->name, e.key, e.value);
    }
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    for (Section &s : m_sections) {
        if (!sameName(s.name, section))
            continue;
        // Lines kept under an empty key stay, and so does the section itself when its last key
        // goes.
        std::erase_if(s.entries, [&](const Entry &e) { return !e.key.isEmpty() && sameName(e.key, key); });
    }
}

void IniFile::eraseSection(const QString &section)
{
    // Comments kept inside the section go with it.
    std::erase_if(m_sections, [&](const Section &s) { return sameName(s.name, section); });
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const Section &s : m_sections)
        out << s.name;
    return out;
}

QStringList IniFile::keys(const QString &section) const
{
    // Keys come in stored order and spelling; an unknown section gives an empty list.
    QStringList out;
    if (const Section *s = findSection(section)) {
        for (const Entry &e : s->entries) {
            if (!e.key.isEmpty())
                out << e.key;
        }
    }
    return out;
}

} // namespace folivo
