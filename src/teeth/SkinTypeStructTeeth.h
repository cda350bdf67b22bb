#pragma once

#include "teeth/SkinTypeStruct.h"

class Teeth_General;

// The look record against a tooth: read what a tooth wears, or put a record onto it.
class SkinTypeStructTeeth {
public:
    // Copies the tooth's current flower, fruit, vegetable, animal, suit, hairstyle type and
    // accessory type (the style numbers stay 0); the family is that of the first of them, in this
    // order, that is not 0. A tooth that wore a flower and then a fruit reads as a flower, since
    // the look keeps each family's last member. A record of nothing for a null tooth.
    static SkinTypeStruct FromTeeth(const Teeth_General* teeth);
    // Sets the look's property of the record's family to the record's member, which redraws the
    // tooth; an accessory keeps the look's current id and sex. Other families change nothing.
    static void SetTeethType(const SkinTypeStruct& record, Teeth_General* teeth);
};
