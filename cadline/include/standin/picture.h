// The picture under the name it had while only the stand-in CAD used it.
#pragma once
#include <cadline/picture.h>
#include <standin/cad.h>
