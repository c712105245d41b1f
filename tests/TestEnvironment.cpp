// Every test process knows every component class before its first test runs, so a template cached
// by one test never lacks the components another test expects (single-process runs included).
#include <gtest/gtest.h>

#include "app/Registration.h"

namespace {

class RegisteredComponents : public ::testing::Environment {
public:
    void SetUp() override { RegisterAllComponents(); }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new RegisteredComponents);

}  // namespace
