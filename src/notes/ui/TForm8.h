#pragma once
// The sort dialog: the symbol the key follows, the kind of key (text, number or
// date), the direction and the depth of the key.

#include "notes/ui/KeyDialog.h"

namespace folivo {

class TForm8 final : public KeyDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);

    // The choice as sort options (symbol, kind, direction, depth).
    SortOptions options() const;

    // Leaving the depth field: only its digits stay ("6" for dates).
    void Edit2Exit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void kindChosen() override;
};

} // namespace folivo
