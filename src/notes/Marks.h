#pragma once
// Bookmarks, alarms and update dates: marks written as plain text into notes.
//
// - Bookmark: the note begins with the bookmark marker ("bmk", default "+");
//   when a bookmark tag ("bmt") is set, a bookmarked note also carries that tag.
// - Alarm: the alarm marker ("tik", default "**") followed by a date; only the first
//   marker counts, its date runs up to the first blank, tab or line break. The
//   alarm tag (tag character + alarm marker + tag character) makes a note due always.
// - Update date: the update-date marker ("upd", default "^") followed by a date, up
//   to the first of ">", ")", "]", "}", blank, tab or line break.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace folivo {

// The marker settings the marks depend on, taken from the settings by the caller.
struct MarkSettings {
    QString tag = QStringLiteral("|");
    QString bookmark = QStringLiteral("+");   // "bmk"
    QString bookmarkTag;                      // "bmt", empty = none
    QString alarm = QStringLiteral("**");     // "tik"
    QString updateDate = QStringLiteral("^"); // "upd"
    QString dateFormat = QStringLiteral("dd.mm.yyyy");

    QString alarmTag() const { return tag + alarm + tag; }
};

bool IsBookmarked(const QString &note, const MarkSettings &marks);
// Puts the marker in front of the note when it is not there, and the bookmark tag
// first into its tag area when a bookmark tag is set and the note does not hold its
// text anywhere (a note without tag area only gets the marker). True when changed.
bool AddBookmark(QString &note, const MarkSettings &marks);
// Drops the leading marker and the bookmark tag's token. True when changed.
bool RemoveBookmark(QString &note, const MarkSettings &marks);

// The text of the first alarm mark: from after the first alarm marker up to the
// first blank, tab or line break; empty when there is no marker.
QString AlarmDateText(const QString &note, const MarkSettings &marks);
bool HasAlarmMarker(const QString &note, const MarkSettings &marks);
// The alarm rule: the first alarm mark's date, read loosely with today's month and
// year filling the gaps, is today or earlier; or the note holds the alarm tag.
bool IsDue(const QString &note, const MarkSettings &marks, const QDate &today);

// One '1'/'0' flag per note for the bookmark filter.
QByteArray BookmarkFlags(const QStringList &notes, const MarkSettings &marks);
// One flag per note for the alarm filter; *anyMarker tells whether a note holds the
// alarm marker at all.
QByteArray AlarmFlags(const QStringList &notes, const MarkSettings &marks, const QDate &today,
                      bool *anyMarker = nullptr);
// How many notes are due (the global alarm counts every stack with it).
int CountDue(const QStringList &notes, const MarkSettings &marks, const QDate &today);

// Renews the first update-date mark with today's date in the date format: the mark
// (marker plus old date, up to its terminating character) is replaced once. False
// when the note holds no marker.
bool RenewUpdateDate(QString &note, const QString &marker, const QString &dateFormat, const QDate &today);

} // namespace folivo
