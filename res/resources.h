#pragma once

// Brindle's dialog templates and string table, as the window layer reads them.

#include "framework/dialog_template.h"

const ResourceModule& BrindleResources();

// An entry of the string table; an empty string if there is none.
const char* LoadResourceString(int id);
