#pragma once

// Everything a host of the analytics library uses.

#include <analytics/analytics.h>
#include <analytics/contexts_broadcast.h>
#include <analytics/contexts_common.h>
#include <analytics/contexts_quillon.h>
#include <analytics/events_common.h>
#include <analytics/events_mobile.h>
#include <analytics/general_lang.h>
