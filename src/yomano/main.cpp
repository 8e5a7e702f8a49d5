#include "yomano/ui/TForm1.h"

#include <QApplication>
#include <QDate>

// The Hebrew date window: one window, no files, settings or arguments.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yomano"));
    folivo::yomano::TForm1 window(QDate::currentDate());
    window.show();
    return app.exec();
}
