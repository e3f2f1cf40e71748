#pragma once

// Everything a host of the analytics library uses.

#include <analytics.h>
#include <contexts_broadcast.h>
#include <contexts_common.h>
#include <contexts_quillon.h>
#include <events_common.h>
#include <events_mobile.h>
#include <general_lang.h>
