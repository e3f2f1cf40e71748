/*
 * Holds the one replaceable maker of injectors that create() calls afresh for each request, giving
 * null while it is empty.
 */
#include <remotecontrol/systemcursor.h>

namespace halcyon::systemcursor {

namespace {
SystemCursor::Factory &factory()
{
    static SystemCursor::Factory maker;
    return maker;
}
} // namespace

SystemCursor *SystemCursor::create()
{
    return factory() ? factory()() : nullptr;
}

void SystemCursor::setFactory(Factory maker)
{
    factory() = std::move(maker);
}

} // namespace halcyon::systemcursor
