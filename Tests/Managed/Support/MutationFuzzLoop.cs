using System;
using System.Collections.Generic;
using System.Linq;
using System.Text;
using NUnit.Framework;

namespace Tarnu.Tests.Support
{
    /// <summary>
    /// A fuzz loop for managed readers: a fixed number of inputs mutated from seeds by a seeded random
    /// source, each handed to the reader. The reader may refuse an input only with one of the clean
    /// failure types; any other exception fails the test, naming the input (as hex) and its number.
    /// The same seed and count give the same inputs on every run.
    /// </summary>
    public sealed class MutationFuzzLoop
    {
        readonly List<byte[]> seeds;
        readonly byte[][] dictionary;
        readonly Random random;

        /// <param name="dictionary">Tokens of the format (keywords, delimiters, large lengths) that mutations insert.</param>
        public MutationFuzzLoop(IEnumerable<byte[]> seeds, IEnumerable<byte[]> dictionary, int randomSeed)
        {
            this.seeds = seeds.ToList();
            this.dictionary = dictionary.ToArray();
            random = new Random(randomSeed);
            Assert.IsNotEmpty(this.seeds, "a fuzz loop needs at least one seed");
        }

        public const string InputsVariable = "TARNU_FUZZ_LOOP_INPUTS";

        public static byte[] Utf8(string text) { return Encoding.UTF8.GetBytes(text); }

        // The bounded count a test runs, or the count of TARNU_FUZZ_LOOP_INPUTS for a longer run by hand.
        public static int Inputs(int bounded)
        {
            int count;
            string text = Environment.GetEnvironmentVariable(InputsVariable);
            return !string.IsNullOrEmpty(text) && int.TryParse(text, out count) && count > 0 ? count : bounded;
        }

        /// <summary>Runs every seed unchanged, then count mutated inputs, through each reader; returns
        /// how many (input, reader) pairs were accepted.</summary>
        public int Run(int count, Type[] cleanFailures, params Action<byte[]>[] readers)
        {
            int accepted = 0;
            for (int i = -seeds.Count; i < count; i++)
            {
                byte[] input = i < 0 ? seeds[seeds.Count + i] : Mutate(seeds[random.Next(seeds.Count)]);
                foreach (Action<byte[]> read in readers)
                {
                    try
                    {
                        read(input);
                        accepted++;
                    }
                    catch (Exception e)
                    {
                        if (!cleanFailures.Any(type => type.IsInstanceOfType(e)))
                            Assert.Fail("input {0} ({1} bytes) raised {2}\ninput: {3}", i, input.Length, e, BitConverter.ToString(input));
                    }
                }
            }
            return accepted;
        }

        byte[] Mutate(byte[] seed)
        {
            var data = new List<byte>(seed);
            int steps = 1 + random.Next(4);
            for (int s = 0; s < steps; s++)
                MutateOnce(data);
            return data.ToArray();
        }

        void MutateOnce(List<byte> data)
        {
            int at = random.Next(data.Count + 1);
            switch (random.Next(8))
            {
            case 0: // flip a bit
                if (at < data.Count)
                    data[at] ^= (byte)(1 << random.Next(8));
                break;
            case 1: // an edge value
                if (at < data.Count)
                    data[at] = new byte[] { 0x00, 0xFF, 0x7F, 0x80, 0x01 }[random.Next(5)];
                break;
            case 2: // random bytes
                for (int n = random.Next(1, 5); n > 0; n--)
                    data.Insert(at, (byte)random.Next(256));
                break;
            case 3: // cut a range out
                data.RemoveRange(at, Math.Min(data.Count - at, random.Next(1, 9)));
                break;
            case 4: // repeat a range
                {
                    int length = Math.Min(data.Count - at, random.Next(1, 17));
                    data.InsertRange(at, data.GetRange(at, length));
                    break;
                }
            case 5: // truncate
                data.RemoveRange(at, data.Count - at);
                break;
            case 6: // a token of the format
                if (dictionary.Length > 0)
                    data.InsertRange(at, dictionary[random.Next(dictionary.Length)]);
                break;
            default: // splice in a piece of another seed
                {
                    byte[] other = seeds[random.Next(seeds.Count)];
                    int from = random.Next(other.Length + 1);
                    int length = Math.Min(other.Length - from, random.Next(1, 33));
                    data.InsertRange(at, other.Skip(from).Take(length));
                    break;
                }
            }
        }
    }
}
