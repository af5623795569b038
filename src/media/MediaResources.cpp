#include "MediaResources.h"

#include <QtCore/qglobal.h>

// Outside any namespace, as Q_INIT_RESOURCE requires.
void initMediaResources()
{
    Q_INIT_RESOURCE(media);
}
