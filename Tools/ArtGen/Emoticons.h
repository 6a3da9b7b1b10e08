#pragma once
// The chat's emoticons: sixteen small faces and signs ("emo00" to "emo15", in the order of their
// codes), 32 x 32 pixels each on one 128 x 128 sheet.

#include "Interface.h"

Atlas EmoticonAtlas();
