// The stored form of an animation graph: the class library's binary object format of the graph,
// lightly scrambled (the first length / divisor bytes swapped with their mirror, its own inverse).
// Reading checks every declared length against the stream and admits only the graph's own types,
// so a truncated, corrupted or foreign stream is refused with a clear error.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using GameScripts.Tables;

namespace GameScripts.Sprites
{
    public static class AnimGraphStream
    {
        public const string StreamName = "animation graph stream";

        public static void Scramble(byte[] data)
        {
            int length = data.Length, n = length / AnimGraphConstants.ScrambleDivisor;
            for (int i = 0; i < n; i++)
            {
                byte kept = data[i];
                data[i] = data[length - 1 - i];
                data[length - 1 - i] = kept;
            }
        }

        // The scrambled stream of the graph.
        public static byte[] Encode(AnimGraph graph)
        {
            using (var stream = new MemoryStream())
            {
                new BinaryFormatter().Serialize(stream, graph);
                byte[] data = stream.ToArray();
                Scramble(data);
                return data;
            }
        }

        // The graph of a scrambled stream (left as it is: a copy is unscrambled); null when its root
        // is no graph. Unreadable bytes and refused types raise SerializationException.
        public static AnimGraph Decode(byte[] scrambled)
        {
            if (scrambled == null)
                throw new SerializationException("An animation graph asset holds no bytes");
            var data = (byte[])scrambled.Clone();
            Scramble(data);
            var formatter = new BinaryFormatter
            {
                Binder = new AdmittedTypeBinder(StreamName, GraphTypes()),
                FilterLevel = TypeFilterLevel.Low,
                AssemblyFormat = FormatterAssemblyStyle.Simple,
            };
            try
            {
                ObjectStreamCheck.Check(data, StreamName);
                using (var stream = new MemoryStream(data, false))
                    return formatter.Deserialize(stream) as AnimGraph;
            }
            catch (SerializationException)
            {
                throw;
            }
            catch (Exception e)
            {
                throw new SerializationException("The " + StreamName + " is unreadable: " + e.Message, e);
            }
        }

        // The types of a graph's object graph.
        static Type[] GraphTypes()
        {
            return new[]
            {
                typeof(AnimGraph), typeof(AnimGraphNode), typeof(SpriteClipNode), typeof(AnimGraphLink),
                typeof(List<AnimGraphNode>), typeof(AnimGraphNode[]), typeof(List<string>), typeof(string[]),
                typeof(Dictionary<string, AnimGraphLink>), typeof(KeyValuePair<string, AnimGraphLink>),
                typeof(KeyValuePair<string, AnimGraphLink>[]),
                EqualityComparer<string>.Default.GetType(), new Dictionary<string, AnimGraphLink>().Comparer.GetType(),
            };
        }
    }
}
