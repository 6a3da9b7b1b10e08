// UTF16String over managed strings of the real runtime: borrowed characters, new managed strings.
#include <gtest/gtest.h>

#include <mono/metadata/object.h>

#include "Runtime/IMGUI/UTF16String.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Tests/Native/EngineApi/EngineApiTestSupport.h"

TEST(UTF16StringManaged, ABorrowedStringFreesNothing)
{
    // The accented letter takes two bytes in UTF-8 but one UTF-16 unit, so these six bytes become
    // a length of 5.
    MonoString* managed = NewManagedStringUTF8("h\xC3\xA9llo");
    // The handle keeps the string reachable while the calls below allocate and may trigger a
    // collection.
    uint32_t handle = mono_gchandle_new(reinterpret_cast<MonoObject*>(managed), false);
    {
        UTF16String borrowed;
        borrowed.BorrowManaged(managed);
        EXPECT_FALSE(borrowed.OwnsBuffer());
        EXPECT_EQ(reinterpret_cast<const uint16_t*>(mono_string_chars(managed)), borrowed.Text());
        EXPECT_EQ(5, borrowed.Length());
        EXPECT_EQ(0xE9, borrowed.Text()[1]);
        MonoString* back = borrowed.ToManagedString();
        ASSERT_NE(nullptr, back);
        EXPECT_NE(managed, back);
        EXPECT_TRUE(mono_string_equal(managed, back));
        // Copying a borrower makes an owner with its own buffer, so the copy does not depend on
        // the managed string's lifetime.
        UTF16String copy(borrowed);
        EXPECT_TRUE(copy.OwnsBuffer());
        EXPECT_NE(borrowed.Text(), copy.Text());
    }
    // Read after both objects are destroyed: a borrower that freed its characters would have
    // damaged this string.
    EXPECT_EQ("h\xC3\xA9llo", ManagedText(reinterpret_cast<MonoObject*>(managed)));

    UTF16String empty;
    empty.BorrowManaged(mono_string_empty(mono_domain_get()));
    // Borrowing an empty string leaves no text pointer, and converting that back gives null rather
    // than an empty managed string.
    EXPECT_EQ(nullptr, empty.Text());
    EXPECT_EQ(nullptr, empty.ToManagedString());
    empty.BorrowManaged(nullptr);
    EXPECT_EQ(0, empty.Length());
    mono_gchandle_free(handle);
}
