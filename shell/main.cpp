#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimmerpress"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Glimmerpress"));
    window.resize(575, 536);
    window.show();
    return QApplication::exec();
}
