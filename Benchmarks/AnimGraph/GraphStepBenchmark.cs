using System;
using System.Diagnostics;
using GameScripts.Sprites;

namespace GraphStep.Benchmarks
{
    /// <summary>The per-frame graph step of every actor: 512 sprite animation players of a two-state graph
    /// (idle and attack, clip-less so that no engine object is touched) advanced each frame, with an
    /// attack event every 20th frame of each actor (queued, handed over, finished), next to the obvious
    /// alternative: a hand-written two-state machine over arrays of states and timers.</summary>
    static class GraphStepBenchmark
    {
        const int Actors = 512;
        const int Frames = 2000;
        const float Step = 1.0f / 30.0f;
        const double RoundSeconds = 0.25;
        const int Rounds = 9;
        static long finished;

        // Nanoseconds per actor-frame of one round: whole passes of frames for at least RoundSeconds.
        static double Round(Action frames)
        {
            long runs = 0;
            Stopwatch clock = Stopwatch.StartNew();
            while (clock.Elapsed.TotalSeconds < RoundSeconds)
            {
                frames();
                runs += (long)Frames * Actors;
            }
            return clock.Elapsed.TotalSeconds * 1e9 / runs;
        }

        static double Median(double[] values)
        {
            var sorted = (double[])values.Clone();
            Array.Sort(sorted);
            return sorted[sorted.Length / 2];
        }

        // The two alternate round by round, so that a busy machine slows both alike; the medians and
        // the median of the rounds' ratios are printed, with the bytes each allocated per frame.
        static void Compare(string name, Action frames, string baselineName, Action baseline)
        {
            frames();
            baseline();
            var ours = new double[Rounds];
            var theirs = new double[Rounds];
            var ratios = new double[Rounds];
            long before = GC.GetTotalMemory(false);
            for (int r = 0; r < Rounds; r++)
            {
                ours[r] = Round(frames);
                theirs[r] = Round(baseline);
                ratios[r] = ours[r] / theirs[r];
            }
            long allocated = GC.GetTotalMemory(false) - before;
            Console.WriteLine("{0,-44} {1,8:F2} ns/actor-frame (median of {2})", name, Median(ours), Rounds);
            Console.WriteLine("{0,-44} {1,8:F2} ns/actor-frame", baselineName, Median(theirs));
            Console.WriteLine("{0,-44} {1,8:F2}x (median of the rounds' ratios), heap grew by {2} bytes", "graph step / hand-written",
                              Median(ratios), allocated);
        }

        static AnimGraph Graph()
        {
            var graph = new AnimGraph();
            var idle = new SpriteClipNode { keyColumn = "idle", minDuration = 0.5f };
            var attack = new SpriteClipNode { keyColumn = "attack", minDuration = 0.3f };
            AnimGraphLink link = idle.GetOrAddLink("attack");
            link.target = attack;
            link.minTime = 0.2f;
            link.interruptible = false;
            attack.AddLink("idle", idle);
            graph.nodes.Add(idle);
            graph.nodes.Add(attack);
            graph.BeforeSave();
            return graph;
        }

        // With TARNU_BENCHMARK_ITERATIONS set, runs that many passes of one side ("graph" or "hand")
        // and nothing else, for an instruction count that does not swing with the machine's load.
        static void Main(string[] args)
        {
            SpriteAnimClock.Install(Step);
            AnimGraph graph = Graph();
            var players = new SpriteAnimPlayer[Actors];
            Action done = () => finished++;
            for (int i = 0; i < Actors; i++)
            {
                players[i] = new SpriteAnimPlayer(graph);
                var idle = (SpriteClipNodeRuntime)players[i].nodes[0];
                foreach (AnimNodeRuntime node in players[i].nodes)
                    ((SpriteClipNodeRuntime)node).owner = players[i];
                players[i].currentNode = idle;
                idle.Play(null);
            }
            Action graphFrames = () =>
            {
                for (int f = 0; f < Frames; f++)
                    for (int i = 0; i < Actors; i++)
                    {
                        SpriteAnimPlayer player = players[i];
                        if ((f + i) % 20 == 0)
                            player.Play(player.currentNode.definition == graph.nodes[0] ? "attack" : "idle", null, done);
                        player.Update();
                    }
            };

            var states = new int[Actors];
            var times = new float[Actors];
            var pending = new bool[Actors];
            float[] durations = { 0.5f, 0.3f };
            Action handFrames = () =>
            {
                for (int f = 0; f < Frames; f++)
                    for (int i = 0; i < Actors; i++)
                    {
                        if ((f + i) % 20 == 0)
                        {
                            if (states[i] == 0 && times[i] >= 0.2f)
                                pending[i] = true;
                            else if (states[i] == 1)
                            {
                                states[i] = 0;
                                times[i] = 0;
                            }
                        }
                        times[i] += Step;
                        if (times[i] < durations[states[i]])
                            continue;
                        if (pending[i])
                        {
                            pending[i] = false;
                            states[i] = 1;
                            times[i] = 0;
                        }
                        else if (states[i] == 1)
                            finished++;
                    }
            };
            string passes = Environment.GetEnvironmentVariable("TARNU_BENCHMARK_ITERATIONS");
            if (passes != null && args.Length == 1)
            {
                Action side = args[0] == "graph" ? graphFrames : args[0] == "hand" ? handFrames : null;
                if (side == null)
                {
                    Console.Error.WriteLine("GraphStepBenchmark: the side is graph or hand, not " + args[0]);
                    Environment.Exit(2);
                }
                for (int n = int.Parse(passes); n > 0; n--)
                    side();
                Console.WriteLine("{0} actor-frames per pass (finished {1})", (long)Frames * Actors, finished);
                return;
            }
            Compare("SpriteAnimPlayer.Update", graphFrames, "hand-written two-state machine", handFrames);
            Console.WriteLine("(finished {0})", finished);
        }
    }
}
