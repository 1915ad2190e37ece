// The basic resources name a content catalogue that the sandbox serves, so start-up keeps the
// server's catalogue; before, its address had no host and every start fell back to the packaged one.
#include "SandboxSupport.h"
#include "app/store/AppDataSO.h"

TEST_F(SandboxTest, StartUpKeepsTheServersCatalogue)
{
    EXPECT_TRUE(wait(app().AppData().InitData(&app())));
    EXPECT_EQ(app().AppData().source, AppDataSource::Remote);
}
