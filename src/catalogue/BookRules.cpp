#include "catalogue/BookRules.h"

QSize BookRules::TextbookPageSize(int book)
{
    if (book == 1)
        return {1530, 1116};
    if (book == 3 || book == 5)
        return {1530, 1096};
    return {};
}
