#include <QApplication>
#include <QWidget>

// The batch copier; its window comes with its own change.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Folcopy"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Folcopy"));
    window.show();
    return app.exec();
}
