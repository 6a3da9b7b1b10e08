#pragma once
// The names the sample's tables give the art (battle_model's clips, battle_player's and
// battle_monster's sprite sets, battle_pet_model's pets, battle_effect's and battle_bullet's
// clips), each another resource name of a drawn object.

#include "ResourceList.h"

// Adds every table name as a resource of the object its art name (a path of the list) holds.
// False, naming it on stderr, when a table name points at art that was not drawn.
bool AddTableNames(ResourceList& resources);
