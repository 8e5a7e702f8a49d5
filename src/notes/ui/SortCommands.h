#pragma once
// The stack commands that treat the open stack as a table: "Sort stack",
// "Delete duplicates", "Compare" and "Overview", with the sort dialog TForm8 and
// the compare dialog TForm11, both made with the main window and kept to its end.

#include "notes/StackSort.h"

#include <QObject>

namespace folivo {

class VisitsCommands;
class Workbench;
class TForm8;
class TForm11;

class SortCommands final : public QObject {
    Q_OBJECT
public:
    SortCommands(Workbench &workbench, VisitsCommands &visits);
    ~SortCommands() override;

    void registerCommands();

    void miStkSortClick();
    void miDuplicatesClick();
    void miCompareClick();
    void miListeClick();

    TForm8 *sortDialog() const { return m_sort; }
    TForm11 *compareDialog();

private:
    LooseDateReader dateReader() const;
    QString dateFormat() const;
    QString bookmarkMarker() const;
    Workbench &f;
    VisitsCommands &m_visits;
    TForm8 *m_sort = nullptr;
    TForm11 *m_compare = nullptr;
};

} // namespace folivo
