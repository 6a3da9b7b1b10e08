// Builds an animation graph asset from its text description (GraphDescription) through the graph
// asset's own stream, as a data description for the data writer:
//     AnimGraphTool <output description> <asset name> <graph description>
// The description holds the AnimGraphAsset script as object 1 and the asset as object 2. Refusals
// name the file and line; the exit status is 1 then.
using System;
using System.IO;
using System.Text;
using GameScripts.Sprites;

namespace AnimGraphTool
{
    public static class AnimGraphToolMain
    {
        public const int AssetObject = 2;

        static int Main(string[] args)
        {
            if (args.Length != 3)
            {
                Console.Error.WriteLine("usage: AnimGraphTool <output description> <asset name> <graph description>");
                return 2;
            }
            string description;
            try
            {
                description = Convert(GraphDescription.Read(args[2]), args[1], args[2]);
            }
            catch (GraphDescriptionError e)
            {
                Console.Error.WriteLine(e.Message);
                return 1;
            }
            catch (Exception e) when (e is IOException || e is UnauthorizedAccessException)
            {
                Console.Error.WriteLine(args[2] + ": " + e.Message);
                return 1;
            }
            Directory.CreateDirectory(Path.GetDirectoryName(Path.GetFullPath(args[0])));
            File.WriteAllText(args[0], description);
            return 0;
        }

        public static string Convert(AnimGraph graph, string name, string source)
        {
            var text = new StringBuilder();
            text.Append("# The animation graph \"").Append(name).Append("\", built by AnimGraphTool from ").Append(Path.GetFileName(source)).Append(".\n");
            text.Append("object 1 MonoScript\n  m_Name = \"AnimGraphAsset\"\n  m_ClassName = \"AnimGraphAsset\"\n")
                .Append("  m_Namespace = \"GameScripts.Sprites\"\n  m_AssemblyName = \"GameScripts.dll\"\nend\n");
            text.Append("object ").Append(AssetObject).Append(" MonoBehaviour\n  m_Script = ref 1\n  m_Name = \"").Append(name).Append("\"\n  data = \"");
            foreach (byte b in AnimGraphStream.Encode(graph))
                text.Append("\\x").Append(b.ToString("x2"));
            text.Append("\"\nend\n");
            return text.ToString();
        }
    }
}
