#pragma once

// The word lookup is LookUpWords, declared with the other queries.
#include "search/query.h"
