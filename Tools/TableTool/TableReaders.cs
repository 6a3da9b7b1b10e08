// Which program reads which table of a folder, as a Markdown table: the client reads the tables
// written into its table assets (the names in their data description, "tables/<name>"), the game
// server those its readers open (tarnu-checktables --list-read, one name a line).
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;
using System.Text.RegularExpressions;

namespace TableTool
{
    static class TableReaders
    {
        public static string Markdown(string folder, string clientDescription, string serverList)
        {
            var client = new HashSet<string>(Regex.Matches(File.ReadAllText(clientDescription), "m_Name = \"tables/([^\"]+)\"")
                                                  .Cast<Match>().Select(m => m.Groups[1].Value));
            var server = new HashSet<string>(File.ReadAllLines(serverList).Where(l => l.Length > 0));
            var names = Directory.GetFiles(folder, "*.txt").Select(Path.GetFileNameWithoutExtension).ToList();
            names.Sort(StringComparer.Ordinal);
            var text = new StringBuilder("| table | read by |\n|---|---|\n");
            foreach (string name in names)
            {
                bool byClient = client.Contains(name), byServer = server.Contains(name);
                text.Append("| ").Append(name).Append(" | ")
                    .Append(byClient && byServer ? "both" : byClient ? "client" : byServer ? "server" : "neither").Append(" |\n");
            }
            return text.ToString();
        }
    }
}
