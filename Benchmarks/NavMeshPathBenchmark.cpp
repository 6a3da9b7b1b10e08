// Path search across a 32 x 32-tile grid: the sliced A* of the mesh query against a plain
// Dijkstra with std::priority_queue over the same polygon graph, once walking the mesh's links
// (centre-to-centre costs through the filter) and once over an adjacency list extracted beforehand.
// Query 0 runs corner to corner, 1 along a row, 2 across a third of the grid.
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <limits>
#include <queue>
#include <vector>

#include "Runtime/NavMesh/NavGeometry.h"
#include "Tests/Native/NavMesh/NavTestMeshes.h"

namespace
{
// Compares three ways to find a path over one shared grid of polygons. Mesh builds the grid once,
// and PolygonGraph numbers its polygons and extracts their links into adjacency lists, also once.
// Each benchmark takes a query index from its argument, turns the query's node numbers into
// references through Graph::refs, and writes a polygon path. The two Dijkstra versions run the
// same algorithm and differ in where neighbours and costs come from: the live mesh and filter, or
// the stored edges.
const int kGrid = 32;

// refs and edges are parallel, both indexed by the node number that NodeOf computes. An edge holds
// the neighbour's node number and its cost.
struct Graph
{
    std::vector<nmNavRef> refs;
    std::vector<std::vector<std::pair<int, float>>> edges;
};

NavTestMesh& Mesh()
{
    static std::unique_ptr<NavTestMesh> mesh = MakeGridMesh(kGrid, 8192);
    return *mesh;
}

// Gives the node number of a polygon, assuming two polygons in each tile: tile 5, polygon 1 is
// node 11. It has to match the order in which PolygonGraph appends to refs, tile by tile and
// polygon 0 before 1.
int NodeOf(const nmTileMesh& mesh, nmNavRef ref)
{
    return int(mesh.DecodeTile(ref) * 2 + mesh.DecodePoly(ref));
}

const Graph& PolygonGraph()
{
    static Graph graph = [] {
        const nmTileMesh& mesh = Mesh().mesh;
        Graph g;
        std::vector<std::array<float, 3>> centres;
        for (int t = 0; t < mesh.tileCount; ++t)
            for (int p = 0; p < 2; ++p)
            {
                const nmTile& tile = mesh.tiles[t];
                const nmNavPoly& poly = tile.polys[p];
                std::array<float, 3> c = {0, 0, 0};
                for (int v = 0; v < poly.vertCount; ++v)
                    for (int k = 0; k < 3; ++k)
                        c[k] += tile.verts[poly.verts[v] * 3 + k] / poly.vertCount;
                centres.push_back(c);
                g.refs.push_back(mesh.GetRefBase(&tile) | nmNavRef(p));
            }
        // Edges need a second pass, because a link may lead to a polygon whose centre comes later
        // in the numbering.
        g.edges.resize(g.refs.size());
        for (size_t n = 0; n < g.refs.size(); ++n)
        {
            const nmTile* tile;
            const nmNavPoly* poly;
            mesh.GetTileAndPoly(g.refs[n], &tile, &poly);
            for (uint32_t l = poly->firstLink; l != kNavNullLink; l = tile->links[l].next)
            {
                int m = NodeOf(mesh, tile->links[l].ref);
                // The weight is the plain distance between centres; the filter is not consulted
                // here.
                g.edges[n].push_back({m, NavDist(centres[n].data(), centres[m].data())});
            }
        }
        return g;
    }();
    return graph;
}

struct Query
{
    int from, to;
    float start[3], end[3];
};

// Node numbers and positions have to name the same polygons. In the last query node 135 is tile
// 67, polygon 1; with 32 tiles to a row that is column 3, row 2, and with tiles 10 units wide the
// start (36, 0, 25) lies in it. Node 1310 is tile 655, column 15, row 20, which holds (155, 0,
// 205).
const Query kQueries[] = {
    {0, kGrid * kGrid * 2 - 1, {1, 0, 1}, {kGrid * 10.0f - 1, 0, kGrid * 10.0f - 1}},
    {kGrid * 2 * (kGrid / 2), kGrid * 2 * (kGrid / 2) + kGrid * 2 - 1, {1, 0, kGrid * 5.0f + 5}, {kGrid * 10.0f - 1, 0, kGrid * 5.0f + 5}},
    {kGrid * 4 + 7, kGrid * 2 * 20 + 30, {36, 0, 25}, {155, 0, 205}},
};

void AStarPath(benchmark::State& state)
{
    NavTestMesh& m = Mesh();
    const Graph& g = PolygonGraph();
    std::vector<nmNavRef> path(1024);
    const Query& q = kQueries[state.range(0)];
    for (auto _ : state)
        {
            m.query->BeginPathSearch(g.refs[q.from], g.refs[q.to], q.start, q.end, &m.filter);
            int expanded = 0;
            // The cap of 1048576 steps is far above the grid's 2048 polygons, which leaves one
            // call room for the whole search.
            m.query->UpdatePathSearch(1 << 20, &expanded);
            int count = 0;
            m.query->FinishPathSearch(path.data(), &count, int(path.size()));
            benchmark::DoNotOptimize(count);
            // Assigned on each iteration, so the report shows the last search's figures, not a
            // sum.
            state.counters["expanded"] = expanded;
            state.counters["nodes"] = m.query->GetNodePool()->GetCount();
        }
}

std::array<float, 3> Centre(const nmTile* tile, const nmNavPoly* poly)
{
    std::array<float, 3> c = {0, 0, 0};
    for (int v = 0; v < poly->vertCount; ++v)
        for (int k = 0; k < 3; ++k)
            c[k] += tile->verts[poly->verts[v] * 3 + k] / poly->vertCount;
    return c;
}

void DijkstraOverMesh(benchmark::State& state)
{
    NavTestMesh& m = Mesh();
    const nmTileMesh& mesh = m.mesh;
    const Graph& g = PolygonGraph();
    const Query& q = kQueries[state.range(0)];
    const size_t n = g.refs.size();
    std::vector<float> dist(n);
    std::vector<int> parent(n);
    std::vector<nmNavRef> path;
    typedef std::pair<float, int> Entry;
    for (auto _ : state)
    {
        // Distances are reset for each search, but parent is not: the walk back from a reached
        // goal visits only nodes whose parent was written in this search.
        std::fill(dist.begin(), dist.end(), std::numeric_limits<float>::max());
        // std::greater turns the queue into a min-heap. Pairs compare by distance first, so the
        // nearest open node is on top.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        dist[q.from] = 0;
        parent[q.from] = -1;
        open.push({0.0f, q.from});
        while (!open.empty())
        {
            Entry e = open.top();
            open.pop();
            // The search ends when the goal is popped, not when it is first pushed, since a
            // cheaper route may still turn up in between. With no negative costs a popped distance
            // is final.
            if (e.second == q.to)
                break;
            // The queue cannot lower an entry's distance, so an improved node is pushed again. If
            // a node is pushed at 30 and then at 25, the 25 is expanded first and the 30 is
            // dropped here.
            if (e.first > dist[e.second])
                continue;
            const nmTile* tile;
            const nmNavPoly* poly;
            mesh.GetTileAndPoly(g.refs[e.second], &tile, &poly);
            std::array<float, 3> from = Centre(tile, poly);
            for (uint32_t l = poly->firstLink; l != kNavNullLink; l = tile->links[l].next)
            {
                const nmTile* nextTile;
                const nmNavPoly* nextPoly;
                nmNavRef ref = tile->links[l].ref;
                // A link is passed over when its reference does not resolve or the filter rejects
                // the polygon behind it.
                if (NavFailed(mesh.GetTileAndPoly(ref, &nextTile, &nextPoly)) || !m.filter.Passes(ref, nextTile, nextPoly))
                    continue;
                std::array<float, 3> to = Centre(nextTile, nextPoly);
                int next = NodeOf(mesh, ref);
                // The filter is given the polygon being left, not the one being entered.
                float d = e.first + m.filter.Cost(from.data(), to.data(), poly);
                if (d < dist[next])
                {
                    dist[next] = d;
                    parent[next] = e.second;
                    open.push({d, next});
                }
            }
        }
        path.clear();
        // The start's parent of -1 ends the walk, so the path comes out goal first.
        for (int v = q.to; v >= 0; v = parent[v])
            path.push_back(g.refs[v]);
        benchmark::DoNotOptimize(path.data());
    }
}

void DijkstraOverAdjacency(benchmark::State& state)
{
    const Graph& g = PolygonGraph();
    const size_t n = g.refs.size();
    std::vector<float> dist(n);
    std::vector<int> parent(n);
    std::vector<nmNavRef> path;
    typedef std::pair<float, int> Entry;
    const Query& q = kQueries[state.range(0)];
    for (auto _ : state)
        {
            std::fill(dist.begin(), dist.end(), std::numeric_limits<float>::max());
            std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
            dist[q.from] = 0;
            parent[q.from] = -1;
            open.push({0.0f, q.from});
            while (!open.empty())
            {
                Entry e = open.top();
                open.pop();
                if (e.second == q.to)
                    break;
                if (e.first > dist[e.second])
                    continue;
                // Neighbours and weights come straight from the lists, with no reference decoding,
                // filter call or centre computation; the rest of the search matches
                // DijkstraOverMesh.
                for (const auto& edge : g.edges[e.second])
                {
                    float d = e.first + edge.second;
                    if (d < dist[edge.first])
                    {
                        dist[edge.first] = d;
                        parent[edge.first] = e.second;
                        open.push({d, edge.first});
                    }
                }
            }
            path.clear();
            for (int v = q.to; v >= 0; v = parent[v])
                path.push_back(g.refs[v]);
            benchmark::DoNotOptimize(path.data());
        }
}
}

// DenseRange includes both ends, giving arguments 0, 1 and 2 as indices into kQueries. A query
// added to the table also needs a wider range here and below.
BENCHMARK(AStarPath)->DenseRange(0, 2);
BENCHMARK(DijkstraOverMesh)->DenseRange(0, 2);
BENCHMARK(DijkstraOverAdjacency)->DenseRange(0, 2);
BENCHMARK_MAIN();
