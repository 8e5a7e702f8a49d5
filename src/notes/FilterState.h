#pragma once
// The state of the filter of the notes list: on or off, inverted, the Group
// option, the number of notes it holds, the text that describes it, the terms of
// the search behind it, and the filter history.

#include "notes/FilterEngine.h"

#include <QString>
#include <QStringList>

namespace folivo {

struct FilterState {
    bool filterOn = false;   // `miFilter` checked
    bool inverted = false;   // `miInvFilter` checked
    bool group = false;      // `miGruppe` checked
    int FilterCount = 0;
    QString SearchTerm;      // the last search term, also used by the find in the note
    QStringList SearchTerms; // the AND terms of the current search filter (at most 20)
    QString FilterText;      // search terms, or "manually", "Bookmarks", "Alarm", "Compare"
    bool fromSync = false;   // the flags come from the file-link synchronization
    FilterHistory history;   // `FilterHistory`; its changed mark says it must be saved
};

} // namespace folivo
