#pragma once

#include <QString>

// One entry of a surcharge option: its text and the surcharge per unit.
class TPriceOptionElement
{
public:
    QString name;
    double preis = 0;
};
