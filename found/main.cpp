#include "found_form.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installToolkitTranslation(app);
    FoundForm form;
    form.show();
    return QApplication::exec();
}
