#include "FormField.h"
