/*
 * Checks the frame format from both ends: the exact bytes EncodeFrame makes, and the way
 * FrameAssembler turns arbitrary slices of a stream back into frames. Callers append bytes and
 * then call Next until it stops returning kFrame. The length limits are probed on both sides of
 * each bound.
 */
#include <gtest/gtest.h>

#include "Tools/ServerKit/FrameCodec.h"

using namespace serverkit;

TEST(FrameCodec, EncodesTheBigEndianHeader)
{
    // The length word counts id, tag and body but not itself: 4 + 4 + 3 = 11 (0x0B), for 15 bytes
    // in all. The explicit sizes keep std::string from stopping at the first zero byte.
    std::string frame = EncodeFrame(5, std::string("\x01\x02\x03", 3));
    EXPECT_EQ(frame, std::string("\0\0\0\x0B\0\0\0\x05\0\0\0\0\x01\x02\x03", 15));
    EXPECT_EQ(EncodeFrame(-1, std::string()), std::string("\0\0\0\x08\xFF\xFF\xFF\xFF\0\0\0\0", 12));
}

TEST(FrameCodec, ReassemblesFramesHoweverTheStreamIsCut)
{
    std::string stream = EncodeFrame(10102, "abc", 7) + EncodeFrame(10118, "") + EncodeFrame(11101, std::string(300, 'x'));
    // A piece of 12 is exactly one header and 13 is one byte more; the last size delivers all
    // three frames in one Append.
    for (size_t piece : {size_t(1), size_t(5), size_t(12), size_t(13), stream.size()})
    {
        SCOPED_TRACE(piece);
        FrameAssembler assembler;
        std::vector<Frame> frames;
        for (size_t at = 0; at < stream.size(); at += piece)
        {
            assembler.Append(stream.data() + at, std::min(piece, stream.size() - at));
            Frame frame;
            // One Append may complete several frames, so Next is drained before more bytes go in.
            while (assembler.Next(frame) == FrameAssembler::Status::kFrame)
                frames.push_back(frame);
        }
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[0].id, 10102);
        EXPECT_EQ(frames[0].tag, 7);
        EXPECT_EQ(frames[0].body, "abc");
        EXPECT_EQ(frames[1].id, 10118);
        EXPECT_TRUE(frames[1].body.empty());
        EXPECT_EQ(frames[2].body, std::string(300, 'x'));
        EXPECT_EQ(assembler.Pending(), 0u);
    }
}

TEST(FrameCodec, JudgesTheLengthWordAsSoonAsItIsComplete)
{
    struct Case
    {
        int32_t length;
        FrameAssembler::Status status;
    };
    // A length of 8 is an empty body, complete once the header is in. 2048000 is the largest
    // accepted length, so a bare header leaves it waiting for its body.
    const Case cases[] = {{7, FrameAssembler::Status::kBadLength},
                          {8, FrameAssembler::Status::kFrame},
                          {2048000, FrameAssembler::Status::kNeedMore},
                          {2048001, FrameAssembler::Status::kBadLength},
                          {-1, FrameAssembler::Status::kBadLength},
                          {INT32_MIN, FrameAssembler::Status::kBadLength}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        FrameAssembler assembler;
        std::string header = EncodeFrameHeader(c.length, 10118);
        assembler.Append(header.data(), 4);
        Frame frame;
        // Four bytes of an out-of-range length are enough to refuse the stream.
        if (c.status == FrameAssembler::Status::kBadLength)
        {
            EXPECT_EQ(assembler.Next(frame), FrameAssembler::Status::kBadLength);
            EXPECT_EQ(assembler.BadLength(), c.length);
            continue;
        }
        assembler.Append(header.data() + 4, 8);
        EXPECT_EQ(assembler.Next(frame), c.status);
    }
    FrameAssembler largest;
    // The 8 bytes taken off leave room for id and tag, which puts the length word exactly at
    // 2048000.
    std::string frame = EncodeFrame(1, std::string(2048000 - 8, '\0'));
    largest.Append(frame.data(), frame.size());
    Frame out;
    EXPECT_EQ(largest.Next(out), FrameAssembler::Status::kFrame);
    EXPECT_EQ(out.body.size(), 2048000u - 8);
}
