#pragma once
// The state of the filter of the notes list: on or off, inverted, the Group
// option, the number of notes it holds and the text that describes it.

#include <QString>

namespace folivo {

struct FilterState {
    bool filterOn = false;   // `miFilter` checked
    bool inverted = false;   // `miInvFilter` checked
    bool group = false;      // `miGruppe` checked
    int FilterCount = 0;
    QString SearchTerm;      // the last search term, also used by the find in the note
    QString FilterText;      // search terms, or "manually", "Bookmarks", "Alarm", "Compare"
};

} // namespace folivo
