#include "ArtikelField.h"
