// The procedural material system with the fake kit: the queues and their hand-offs with the
// worker held, integration of finished requests, unregistering, the player-loop hooks, and a
// material linked, generated and uploaded by the real worker.

#include <unistd.h>

#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/ProceduralMaterial/ProceduralTestSupport.h"
#include "Tests/Native/Support/AddressSpaceBound.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Drives the system's queues from the main thread and checks what ends up on the recording device.
// SetUp creates the system and holds its worker, so requests stay where a test puts them until
// Update or an unregister moves them. FinishedRequest stands in for the worker's output, which
// lets integration be tested without rendering. The tests that need real generation release the
// worker and call WaitForGeneration. Uploads are recorded across a whole test, so tests clear them
// before counting.
class ProceduralSystemTest : public ProceduralTest
{
protected:
    // The base set-up must come first, as it prepares the library and the device. The worker is
    // held before any material exists, so it cannot take work between a test's steps.
    void SetUp() override
    {
        ProceduralTest::SetUp();
        StartSystem();
        system = ProceduralMaterialSystemInstance();
        system->HoldWorker(true);
    }
    // A material of one texture, linked through the kit.
    ProceduralMaterial* NewLinkedMaterial(uint32_t output = 10)
    {
        SubstanceArchive* package = NewPackage({1, 2}, {output});
        ProceduralMaterial* material = NewMaterial(package, {NewTexture(output)}, {MakeInput("a", 0, 1), MakeInput("b", 0, 2)});
        system->UnregisterMaterial(material); // out of the link queue its awake put it in
        // Links on the calling thread, without the held worker. The material is registered again
        // afterwards, so it is known to the system but has no link request waiting.
        PackSubstances({material});
        EXPECT_TRUE(material->IsLinked());
        system->RegisterMaterial(material);
        return material;
    }
    static SubstanceValue Value(float x)
    {
        SubstanceValue value;
        value.scalar[0] = x;
        return value;
    }
    // A finished request of the material with one 4 x 4 ARGB image per texture.
    static SubstanceRequest* FinishedRequest(ProceduralMaterial* material)
    {
        // The caller passes the request on to AddResult. Images are keyed by texture, one for each
        // resolved texture of the material.
        SubstanceRequest* request = new SubstanceRequest(material);
        for (ProceduralTexture* texture : material->m_TexturePointers)
        {
            SubstanceOutputImage image;
            // 4 x 4 pixels of 4 bytes each make 64 bytes. The contents are not filled in, as the
            // tests using them look only at upload counts and targets.
            image.pixels = AllocateSubstancePixels(64);
            image.width = image.height = 4;
            image.mipCount = 1;
            request->outputs[texture] = image;
        }
        return request;
    }

    // Borrowed from the global instance; the base TearDown destroys the system.
    ProceduralMaterialSystem* system = nullptr;
};

// A worker that cannot start (no address space left for its stack) is reported and the system is
// not made, instead of a system whose requests would wait for ever.
TEST_F(ProceduralTest, AWorkerThatCannotStartLeavesNoSystem)
{
    TARNU_SKIP_WITHOUT_ADDRESS_SPACE_BOUND();
    // This style runs the child by starting the test binary afresh, so the address space limit
    // applies to a new process and leaves this one alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto startWithoutAddressSpace = [] {
        // If creation hangs, the alarm's signal ends the child, which does not count as exit code
        // 0, so the test fails instead of blocking the run.
        alarm(30);
        LogCapture log;
        if (!BoundAddressSpaceToCurrentUse())
            return 3;
        // The exit code tells which step failed: 3 for the limit, 1 for a system that was made or
        // left behind, 2 for the missing message.
        if (CreateProceduralMaterialSystem() || ProceduralMaterialSystemInstance() != nullptr)
            return 1;
        return log.Contains("The procedural texture thread could not start") ? 0 : 2;
    };
    // _exit ends the child without running exit handlers or static destructors, which could need
    // memory that is no longer available.
    EXPECT_EXIT(_exit(startWithoutAddressSpace()), ::testing::ExitedWithCode(0), "");
}

TEST_F(ProceduralSystemTest, AnEmptySystemNeitherWakesNorUploads)
{
    EXPECT_TRUE(system->AreQueuesEmpty());
    system->Update(0);
    EXPECT_EQ(0, device.CountOf("UploadTexture2DData"));
}

TEST_F(ProceduralSystemTest, UpdateUploadsFortyFinishedRequestsAtMost)
{
    ProceduralMaterial* material = NewLinkedMaterial();
    device.ClearUploads();
    for (int i = 0; i < 41; ++i)
        system->AddResult(FinishedRequest(material));
    // With 41 results waiting, the first update takes 40 and leaves 1; the second takes the last.
    system->Update(0);
    EXPECT_EQ(40u, device.Uploads().size());
    EXPECT_EQ(1u, system->ResultCount());
    system->Update(0);
    EXPECT_EQ(41u, device.Uploads().size());
    EXPECT_EQ(0u, system->ResultCount());
    EXPECT_EQ(kProceduralGeneratedUploaded, material->m_TexturePointers[0]->m_UploadState);
}

TEST_F(ProceduralSystemTest, InputsOfLinkedMaterialsWaitForAGenerationRequest)
{
    ProceduralMaterial* material = NewLinkedMaterial();
    system->QueueInput(material, "a", Value(1.0f));
    // A later value for the same input replaces the earlier one, so a single record waits and the
    // request below carries 2.0.
    system->QueueInput(material, "a", Value(2.0f));
    EXPECT_EQ(1u, system->PendingInputCount());
    system->QueueSubstance(material);
    system->QueueInput(material, "b", Value(3.0f));
    // The held worker has not taken the first request, so this call merges "b" into it: one
    // request with a = 2 and b = 3.
    system->QueueSubstance(material);
    EXPECT_EQ(0u, system->PendingInputCount());
    ASSERT_EQ(1u, system->RequestCount());
    SubstanceRequest* request = system->FindRequest(material);
    ASSERT_EQ(2u, request->inputValues.size());
    EXPECT_EQ(2.0f, request->inputValues["a"].scalar[0]);
    EXPECT_EQ(3.0f, request->inputValues["b"].scalar[0]);

    // An input change not followed by a request is dropped by the next update.
    ProceduralMaterial* other = NewLinkedMaterial(11);
    system->QueueInput(other, "a", Value(5.0f));
    system->Update(0);
    EXPECT_EQ(0u, system->PendingInputCount());
    // The dropped value was not written to the material either; the input keeps its old 0.
    EXPECT_EQ(0.0f, other->m_Inputs[0].value.scalar[0]);

    // Update(1) discards every waiting request.
    system->Update(1);
    EXPECT_EQ(0u, system->RequestCount());
}

TEST_F(ProceduralSystemTest, UnlinkedMaterialsTakeInputsAtOnceAndQueueForLinking)
{
    SubstanceArchive* package = NewPackage({1}, {10});
    ProceduralMaterial* material = NewMaterial(package, {NewTexture(10)}, {MakeInput("a", 0, 1)}, 0, kProceduralLoadNothingGenerateAfterLink);
    system->QueueInput(material, "a", Value(4.0f));
    EXPECT_EQ(4.0f, material->m_Inputs[0].value.scalar[0]);
    EXPECT_EQ(0u, system->PendingInputCount());
    EXPECT_EQ(1u, system->LinkQueueCount()); // its awake asked for generation
    EXPECT_NE(0u, material->m_Flags & kProceduralGenerateAfterLink);
    // Queuing a material that already waits for linking adds no second entry.
    system->QueueLinking(material);
    EXPECT_EQ(1u, system->LinkQueueCount());

    // A material without textures breaks when it awakens, and both queue calls must then ignore
    // it.
    ProceduralMaterial* broken = NewMaterial(package, {}, {});
    EXPECT_TRUE(broken->IsBroken());
    system->QueueSubstance(broken);
    system->QueueLinking(broken);
    EXPECT_EQ(1u, system->LinkQueueCount());
}

TEST_F(ProceduralSystemTest, UnregisteringRemovesEveryRecordOfTheMaterial)
{
    ProceduralMaterial* material = NewLinkedMaterial();
    ProceduralMaterial* other = NewLinkedMaterial(11);
    system->QueueSubstance(material);
    // The material's results lie on both sides of the other's, so the removal has to take the
    // first and last entries and keep the middle one.
    system->AddResult(FinishedRequest(material));
    system->AddResult(FinishedRequest(other));
    system->AddResult(FinishedRequest(material));
    system->UnregisterMaterial(material);
    EXPECT_EQ(0u, system->RequestCount());
    EXPECT_EQ(1u, system->ResultCount());
    EXPECT_EQ(1u, system->RegisteredMaterialCount());
    device.ClearUploads();
    system->Update(0);
    ASSERT_EQ(1u, device.Uploads().size());
    // The surviving result must belong to the other material; the count alone would not show that.
    EXPECT_EQ(other->m_TexturePointers[0]->GetTextureID(), device.Uploads()[0].texture);
}

TEST_F(ProceduralSystemTest, WaitingSeesOnlyTheCurrentLoadGeneration)
{
    ProceduralMaterial* earlier = NewLinkedMaterial();
    system->QueueSubstance(earlier);
    EXPECT_FALSE(system->IsGenerationDone());
    // The waiting request belongs to the earlier generation from here on, so it no longer counts
    // as unfinished.
    system->BeginLoadGeneration();
    EXPECT_TRUE(system->IsGenerationDone());
    LoadProgress progress;
    // Returns at once. With the worker held, waiting for the earlier request could not end, and
    // the request must still be queued afterwards.
    EXPECT_EQ(0, system->WaitForGeneration(&progress));
    EXPECT_EQ(1u, system->RequestCount());
}

TEST(ProceduralHooksTest, WithoutASystemTheLoopPreloadAndLevelLoadSkipIt)
{
    // No fixture is used here, so this also checks that earlier tests left no system behind.
    ASSERT_EQ(nullptr, ProceduralMaterialSystemInstance());
    PlayerLoopHooks hooks;
    EXPECT_FALSE(hooks.HasProceduralMaterialSystem());
    EXPECT_FALSE(hooks.HasPendingProceduralMaterials());
    hooks.UpdateProceduralMaterials(false);
    hooks.BeginProceduralMaterialLoad();
    LoadProgress progress;
    hooks.WaitForLoadingProceduralMaterials(progress);
    EXPECT_EQ(0.0f, progress.total);
}

TEST_F(ProceduralSystemTest, TheHooksReachTheSystem)
{
    PlayerLoopHooks hooks;
    EXPECT_TRUE(hooks.HasProceduralMaterialSystem());
    ProceduralMaterial* material = NewLinkedMaterial();
    system->QueueSubstance(material);
    EXPECT_TRUE(hooks.HasPendingProceduralMaterials());
    const int generation = system->GetLoadGeneration();
    hooks.BeginProceduralMaterialLoad();
    EXPECT_EQ(generation + 1, system->GetLoadGeneration());
    // The request is still queued but belongs to the previous load generation, which the pending
    // check ignores.
    EXPECT_FALSE(hooks.HasPendingProceduralMaterials());
    // Passing true has the effect of Update(1): the waiting request is discarded.
    hooks.UpdateProceduralMaterials(true);
    EXPECT_EQ(0u, system->RequestCount());
}

TEST_F(ProceduralSystemTest, TheWorkerLinksGeneratesAndUpdateUploads)
{
    // Released before the material is made, since awakening it queues the work for linking and
    // generation.
    system->HoldWorker(false);
    SubstanceArchive* package = NewPackage({1}, {10, 11});
    SubstanceInput input = MakeInput("a", 4, 1);
    input.value.scalar[0] = 7.0f;
    ProceduralTexture* first = NewTexture(10);
    ProceduralTexture* second = NewTexture(11);
    ProceduralMaterial* material = NewMaterial(package, {first, second}, {input});
    // Loses no generated image: those are uploaded by Update on this thread, which first runs
    // inside the wait below.
    device.ClearUploads();
    system->WaitForGeneration(nullptr); // on the main thread: runs Update until all is uploaded
    ASSERT_TRUE(material->IsLinked());
    ASSERT_EQ(2u, device.Uploads().size());
    for (const RecordingGfxDevice::TextureUpload& upload : device.Uploads())
    {
        // Finds the texture by its device identifier, so the test does not depend on the order of
        // the two uploads.
        ProceduralTexture* texture = upload.texture == first->GetTextureID() ? first : second;
        ASSERT_GE(upload.data.size(), 4u);
        // The fake's colour: the output's linked identifier, the input value sent to the engine.
        EXPECT_EQ(uint8_t(texture->GetLinkedUID() & 0xFF), upload.data[0]);
        EXPECT_EQ(7, upload.data[1]);
        EXPECT_EQ(4, upload.width);
        EXPECT_EQ(kProceduralFormatARGB32, upload.format);
    }
    EXPECT_NE(first->GetLinkedUID(), second->GetLinkedUID());

    // A changed input goes with the next request.
    material->SetInputValue("a", 9.4f);
    // Needed after SetInputValue, which leaves the value pending for a linked material; an update
    // without a request would drop it. The input is an integer, so 9.4 reaches the engine as 9.
    material->RebuildTextures();
    device.ClearUploads();
    system->WaitForGeneration(nullptr);
    ASSERT_EQ(2u, device.Uploads().size());
    EXPECT_EQ(9, device.Uploads()[0].data[1]);
}
TEST_F(ProceduralSystemTest, ImageInputsAndTextureReloadsRegenerate)
{
    system->HoldWorker(false);
    Texture2D* picture = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault));
    RegisterObjectWithNewInstanceID(picture);
    Track(picture);
    ASSERT_TRUE(picture->InitImage(2, 2, kTexFormatRGBA32, 0, 1));
    // Fills 2 x 2 RGBA pixels, 16 bytes, with 0x10 to 0x1F, so the first and last byte checked
    // below show that the whole image arrived in order.
    for (int i = 0; i < 16; ++i)
        picture->GetImageData()[i] = uint8_t(0x10 + i);
    SubstanceInput image = MakeInput("picture", 5, 1);
    image.value.texture = PPtr<Texture2D>(picture);
    ProceduralTexture* output = NewTexture(10);
    NewMaterial(NewPackage({1}, {10}), {output}, {image});
    system->WaitForGeneration(nullptr);
    ASSERT_EQ(16u, kit.lastImage.size());
    EXPECT_EQ(2, kit.lastImageWidth);
    EXPECT_EQ(0x10, kit.lastImage[0]);
    EXPECT_EQ(0x1F, kit.lastImage[15]);

    // A mip-skip change that reloads every texture generates every procedural material again,
    // recreating its device texture.
    const int renders = kit.renders;
    device.ClearUploads();
    SetTextureMipSkip(1, true);
    // Leaves the mip skip at 0 again. The two calls together may cause just one more render.
    SetTextureMipSkip(0, false);
    EXPECT_EQ(renders + 1, kit.renders);
    ASSERT_FALSE(device.Uploads().empty());
    EXPECT_EQ(output->GetTextureID(), device.Uploads().back().texture);
    EXPECT_EQ(1u, device.Uploads().back().flags);
}
} // namespace
