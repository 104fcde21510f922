#pragma once

// Icons of the program's resources, as Qt icons.

#include <QIcon>

// The icon with this resource number, in every size the resource holds.
QIcon LoadIconResource(int resourceId);
