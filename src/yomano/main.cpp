#include <QApplication>
#include <QWidget>

// The Hebrew date window; its window comes with its own change.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yomano"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Yomano"));
    window.show();
    return app.exec();
}
